// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/io_result.h"
#include "services/play_history.h"

#include <QByteArray>

#include <functional>

// The platform part of runEmulatorWaiter (in emulator_process_unix.cpp and
// emulator_process_win.cpp, beside the start they share), not for callers.

// A run as the waiter saw it.
struct WaitedRun {
    qint64 startedMs = 0;
    qint64 endedMs = 0;
    RunEnd end;
    RunOutput output;
};

// Leaves the launcher's process and takes the word pipe the launcher gave
// (reportHandle: Windows' handle number; Unix uses descriptor 3). False when
// this is no waiter's start, and nothing must be started.
bool becomeWaiter(const QByteArray& reportHandle);

// Starts the emulator as this process's child with its output to us, tells
// the launcher (sendWord) it runs or why not, passes its output on and keeps
// it in run.output, and once it has ended calls ended(run); then passes on
// what is left for our own outputs, for a second at most. False when it did
// not start.
bool runEmulatorChild(const QByteArray& program, const QByteArray& romName,
                      const QByteArray& switches, const QByteArray& dir, WaitedRun& run,
                      const std::function<void(const WaitedRun&)>& ended);
