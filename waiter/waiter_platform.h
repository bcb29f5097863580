// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "waiter/run_output.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The system's part of the waiter (waiter_unix.cpp, waiter_win.cpp) under
// runWaiter (waiter.cpp).

// A run as the waiter saw it.
struct WaitedRun {
    std::int64_t startedMs = 0;
    std::int64_t endedMs = 0;
    bool signalled = false;
    int code = 0;
    RunOutput output;
};

// Starts the emulator as start says (waiter_word.h) in dir, with its output
// to us; tells the launcher it runs or why not; passes its output on to our
// own outputs (never waiting on them) while keeping it in run.output; calls
// ended(run) once it has ended; then passes on what is left, for a second at
// most. False when it did not start.
bool runEmulator(const std::vector<std::string>& start, const std::string& dir, WaitedRun& run,
                 const std::function<void(const WaitedRun&)>& ended);

// Starts program with these arguments (after its own name), input on its
// standard input, and waits for its end.
void runRecorder(const std::string& program, const std::vector<std::string>& arguments,
                 const std::string& input);

// Milliseconds since 1970 (UTC).
std::int64_t wallClockMs();

// The whole waiter over the system's part: the arguments after the
// program's name, less Windows' word handle. Answers the exit status.
int runWaiter(const std::vector<std::string>& arguments);
