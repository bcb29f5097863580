// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/emulator_process.h"

#include <QList>

// The platform part of startEmulatorProcess (emulator_process_unix.cpp,
// emulator_process_win.cpp), not for callers: it starts from the argument
// list once the checks common to every platform are done.
IoResult startCheckedProgram(const FilePath& program, const QByteArray& romName,
                             const QByteArray& switches, const FilePath& workingDirectory);

// Starts waiter with these arguments after VELK_WAITER_SWITCH and waits for
// its word on the emulator's start: started (startedMs set), failed (with
// the reason), or a waiter that gave no word (spoke false) and started
// nothing, when the emulator is started directly instead.
IoResult startThroughWaiter(const QByteArray& waiter, const QList<QByteArray>& arguments,
                            qint64& startedMs, bool& spoke);

// The waiter's word to the launcher on the start, and its reading.
QByteArray waiterStartedWord(qint64 startedMs);
QByteArray waiterFailedWord(const IoResult& failure);
IoResult waiterWord(const QByteArray& word, qint64& startedMs, bool& spoke);

// Milliseconds since 1970 (UTC), as the history keeps them.
qint64 wallClockMs();
