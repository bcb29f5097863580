// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/file_path.h"
#include "core/io_result.h"
#include "waiter/waiter_word.h"

#include <QByteArray>
#include <QString>

// Starts program detached in workingDirectory, without a shell, and returns
// once the start has been requested, or with the reason it could not be
// (startFailedMessage in messages.h words it). The emulator gets romName as one
// argument followed by the switches (each with its leading blank). A relative
// program is taken from the current directory.
// program and workingDirectory are taken by their bytes where given so: a
// folder whose name is not UTF-8 still holds a program that starts.
//
// With a game (the ROM list's entry) and a waiter (setEmulatorWaiter), the
// emulator is started by the waiter, a process of its own that outlives the
// launcher, waits for the emulator's end and records the run in the play
// history of the settings folder "VELKcfg" of the current directory, and the
// emulator's output in runOutputPath (play_history.h); startedMs, when
// given, receives the run's start as that history records it (0 when the
// emulator was started without a waiter). The emulator starts the same
// either way: its arguments, folder, descriptors 0-2 alone, every signal
// at its default, a session of its own.
IoResult startEmulatorProcess(const FilePath& program, const QByteArray& romName,
                              const QByteArray& switches, const FilePath& workingDirectory,
                              const QByteArray& game = QByteArray(), qint64* startedMs = nullptr);

// The program that waits for the emulator (waiter/, velk-waiter) and the
// one it starts to record each run: one that hands its arguments after
// VELK_RECORD_SWITCH to runPlayRecorder (emulator_waiter.h), as the launcher
// does; the launcher names both at its start. None by default, when the
// emulator is started directly and no run is recorded.
void setEmulatorWaiter(const FilePath& waiter, const FilePath& recorder);
// The launcher's own executable, as the system knows it (empty when it cannot tell).
QByteArray thisProgramPath();
