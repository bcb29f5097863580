// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The waiter: starts the emulator for the launcher, which waits only for its
// word, and has the run recorded once the emulator ends. It needs nothing but
// the C++ library and the system, so that its start costs the launcher next
// to nothing; the record is written by the launcher's own code, started
// again (VELK_RECORD_SWITCH) when no one waits for it.

#include "waiter/waiter_platform.h"
#include "waiter/waiter_word.h"

int runWaiter(const std::vector<std::string>& arguments) {
    if (arguments.size() < 5)
        return 2;
    const std::string& recorder = arguments[0];
    const std::string& settingsFolder = arguments[1];
    const std::string& game = arguments[2];
    const std::string& dir = arguments[3];
    const std::vector<std::string> start(arguments.begin() + 4, arguments.end());
    WaitedRun run;
    const bool started = runEmulator(start, dir, run, [&](const WaitedRun& ended) {
        runRecorder(recorder,
                    {VELK_RECORD_SWITCH, settingsFolder, game, std::to_string(ended.startedMs),
                     std::to_string(ended.endedMs), ended.signalled ? "signal" : "exit",
                     std::to_string(ended.code)},
                    ended.output.kept());
    });
    return started ? 0 : 1;
}
