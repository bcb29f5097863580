// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Does one GO! the way the launcher does, in a process of its own, for tests
// that must run it as an ordinary user. It starts as the launcher does
// (core/file_size_signal.h).
//
//   velk_fault_helper launch EMULATOR ENTRY
//       Reads vx.ini of the current directory, as the window's start does,
//       selects the ROM list entry ENTRY, picks a value for every key, and
//       GO! with "Settings per game" checked; prints the error text, if any,
//       then each warning on a line of its own, and exits with the
//       LaunchOutcome's number (0: started). The folders' rights are what
//       such a run is about: the ROM is taken as listed, wherever vx.ini
//       points.
//
// The picks: every field holds its key's number plus 100 and a newline,
// so field 9 (width) holds "108\n"; of the four switches sound alone is on.

#include "core/file_size_signal.h"
#include "distinct_settings.h"
#include "services/game_session.h"
#include "session_go.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    ignoreFileSizeSignal();

    if (argc == 4 && std::strcmp(argv[1], "launch") == 0) {
        GameSession session;
        const StartupRead read = session.start();
        session.setEmulator(QByteArray(argv[2]));
        const QByteArray entry(argv[3]);
        SessionResult result;
        if (read.config) {
            result = session.selectGame(entry, false);
            // Every value is one the user set in the window: none gives way
            // to what the files hold.
            EmulatorSettings picks = distinctSettings(100);
            picks.sound = "1\n";
            picks.fullscreen = picks.show_fps = picks.boot_from_bootrom = "0\n";
            pickAll(session, picks);
        }
        std::optional<RomCheck> check = session.romCheckFor(entry);
        if (check) {
            check->listed = true;
            check->argument = romArgument(check->romFolder, entry);
        }
        const SessionResult launched = session.launch(entry, launchOptions(), check);
        result.notes << launched.notes;
        std::fputs(launched.reason.toLocal8Bit().constData(), stdout);
        for (const QString& warning : result.warnings())
            std::printf("\n%s", warning.toLocal8Bit().constData());
        return int(launched.outcome);
    }

    std::fputs("usage: velk_fault_helper launch EMULATOR ENTRY\n", stderr);
    return 64;
}
