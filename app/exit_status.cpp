// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/exit_status.h"
#include <QCoreApplication>

namespace {

// Maps how a launch ended to the process's status. Outcomes that share a status can't be told
// apart by the caller: all four ROM outcomes answer 5. The switch has no default, so a compiler
// that checks enum switches can point out an outcome left without a case.
ExitStatus exitStatusOf(LaunchOutcome outcome) {
    switch (outcome) {
    case LaunchOutcome::Started:
        return ExitStarted;
    case LaunchOutcome::NotReady:
    case LaunchOutcome::ConfigUnreadable:
        return ExitNoConfig;
    case LaunchOutcome::NoEmulator:
        return ExitNoEmulator;
    case LaunchOutcome::NoRomSelected:
    case LaunchOutcome::RomNotFound:
    case LaunchOutcome::RomGone:
    case LaunchOutcome::RomDirSilent:
        return ExitRomNotFound;
    case LaunchOutcome::ConfigNotWritten:
        return ExitConfigNotWritten;
    // Leaves the switch for the return below it, which also gives 7 to a value no case names.
    case LaunchOutcome::StartFailed:
        break;
    }
    return ExitStartFailed;
}

// The numbers are typed by hand, so a change to ExitStatus must be made here too. The English text
// is also the translation's lookup key: rewording it orphans existing translations.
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

} // namespace

ExitStatus exitStatusOf(const CommandLineEnd& end) {
    switch (end.kind) {
    case CommandLineEnd::Answered:
        return ExitStarted;
    case CommandLineEnd::NotUnderstood:
        return ExitUsage;
    // Only this kind goes on to read end.launch.
    case CommandLineEnd::Launched:
        break;
    }
    return exitStatusOf(end.launch);
}

QString helpWithExitStatuses() {
    const CommandLineHelp help = commandLineHelp();
    return help.head + QLatin1Char('\n') + exitStatusHelp() + QLatin1Char('\n') + help.options;
}
