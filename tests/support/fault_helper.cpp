// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Does one GO! the way the launcher does, in a process of its own, for tests
// that must run it as an ordinary user. It starts as the launcher does
// (core/file_size_signal.h).
//
//   velk_fault_helper launch EMULATOR ENTRY
//       GO! in the current directory for the ROM list entry ENTRY, with
//       "Sound" and "Settings per game" checked; prints the error text, if
//       any, then each warning on a line of its own, and exits with the LaunchOutcome's number (0:
//       started)
//
// The record: every field holds its key's number plus 100 and a newline,
// so field 9 (width) holds "108\n".

#include "core/file_size_signal.h"
#include "distinct_settings.h"
#include "services/game_profile.h"
#include "services/launch_request.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    ignoreFileSizeSignal();

    if (argc == 4 && std::strcmp(argv[1], "launch") == 0) {
        EmulatorSettings settings = distinctSettings(100);
        LauncherState state;
        state.configRead = true;
        state.exePath = QByteArray(argv[2]);
        const QByteArray entry(argv[3]);
        state.profilePath = profilePathForEntry(entry);
        // Every value is one the user set in the window: none gives way to
        // what the files hold.
        state.touched.set();
        LaunchOptions options;
        options.sound = true;
        options.settingsPerGame = true;
        const LaunchResult result = launchEmulator(settings, state, entry, options);
        std::fputs(result.error.toLocal8Bit().constData(), stdout);
        for (const QString& warning : result.warnings)
            std::printf("\n%s", warning.toLocal8Bit().constData());
        return int(result.outcome);
    }

    std::fputs("usage: velk_fault_helper launch EMULATOR ENTRY\n", stderr);
    return 64;
}
