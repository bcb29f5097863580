#pragma once

#include "core/emulator_settings.h"
#include "core/launcher_state.h"

// The application: it holds the records every window works on, zero at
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

    EmulatorSettings settings;
    LauncherState state;
};
