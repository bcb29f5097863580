#pragma once

#include "core/emulator_settings.h"
#include "core/launcher_state.h"
#include "core/option_list.h"

// The application: it holds the records every window works on, zero at
// start, and runs the main window.
class LauncherApp {
public:
    // Runs the main window modally until it is cancelled. Always answers false:
    // there is nothing to run once the main window has ended.
    bool runWindow();

    EmulatorSettings settings;
    LauncherState state;
    OptionListTable optionLists;
};
