#pragma once

#include "core/emulator_settings.h"
#include "core/launcher_state.h"

#include <QStringList>

// The exit statuses of the command line; --help lists them.
enum CommandLineStatus {
    ExitStarted = 0,          // the emulator was started, or help or version shown
    ExitUsage = 2,            // the command line was not understood
    ExitNoConfig = 3,         // no readable vx.ini in the current directory
    ExitNoEmulator = 4,       // no emulator location stored
    ExitRomNotFound = 5,      // NAME is not a ROM image of the ROM directory
    ExitConfigNotWritten = 6, // vx.ini could not be written
    ExitStartFailed = 7,      // the emulator could not be started
};

// Answers a command line with arguments without any window: --help,
// --version, or --launch NAME [--dsp] over the given records. Needs a
// QCoreApplication; returns the process's exit status.
int runCommandLine(EmulatorSettings& settings, LauncherState& state, const QStringList& arguments);
