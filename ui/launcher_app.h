// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/game_session.h"

// The application: it holds the session every window works in, zero at
// start, and runs the main window.
class LauncherApp {
public:
    enum FolderSearch {
        FindEmulatorFolder, // outside the emulator's folder, go to the one stored or asked for
        StayHere,           // the folder was named (-C DIR): work there as it is
    };

    // Runs the main window modally until it is cancelled. A first start that
    // finds no emulator's folder and is cancelled at its question opens none.
    void runWindow(FolderSearch search = FindEmulatorFolder);

    GameSession session;
    // What the session holds, for reading.
    const EmulatorSettings& settings = session.settings();
    const LauncherState& state = session.state();
};
