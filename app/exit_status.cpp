// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/exit_status.h"
#include <QCoreApplication>

ExitStatus exitStatusOf(CommandLineOutcome outcome) {
    switch (outcome) {
    case CommandLineOutcome::Done:
        return ExitStarted;
    case CommandLineOutcome::NotUnderstood:
        return ExitUsage;
    case CommandLineOutcome::NoConfig:
        return ExitNoConfig;
    case CommandLineOutcome::NoEmulator:
        return ExitNoEmulator;
    case CommandLineOutcome::RomNotFound:
        return ExitRomNotFound;
    case CommandLineOutcome::ConfigNotWritten:
        return ExitConfigNotWritten;
    case CommandLineOutcome::StartFailed:
        break;
    }
    return ExitStartFailed;
}

QString exitStatusHelp() {
    return QCoreApplication::translate(
        "CommandLine",
        "Exit status:\n"
        "  0  the emulator was started\n"
        "  2  the command line was not understood\n"
        "  3  vx.ini cannot be read in the emulator's folder\n"
        "  4  no emulator executable is stored (choose it once in the window)\n"
        "  5  NAME is not a ROM image in the ROM directory\n"
        "  6  vx.ini could not be written; the emulator was not started\n"
        "  7  the emulator could not be started\n"
        "  8  the window needs a display and none can be reached (--launch needs none)\n"
        "  9  the window's library cannot be loaded (--launch needs none)");
}
