// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/command_line.h"

#include <QString>

// The launcher's exit statuses; --help lists them (exitStatusHelp).
enum ExitStatus {
    ExitStarted = 0,          // the emulator was started, or help or version shown
    ExitUsage = 2,            // the command line was not understood
    ExitNoConfig = 3,         // no readable vx.ini in the emulator's folder
    ExitNoEmulator = 4,       // no emulator location stored
    ExitRomNotFound = 5,      // NAME is not a ROM image of the ROM directory
    ExitConfigNotWritten = 6, // vx.ini could not be written
    ExitStartFailed = 7,      // the emulator could not be started
    ExitNoDisplay = 8,        // the window was asked for and no display can be reached
    ExitNoWindow = 9,         // the window was asked for and its module cannot be loaded
};

ExitStatus exitStatusOf(const CommandLineEnd& end);

// --help: the command line's help with the statuses listed after its description.
QString helpWithExitStatuses();
