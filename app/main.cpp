// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/exit_status.h"
#include "cli/command_line.h"
#include "cli/command_line_args.h"
#include "cli/console.h"
#include "cli/waiter_call.h"
#include "core/file_size_signal.h"
#include "ui/launcher_app.h"
#include "ui/window_application.h"

#include <QApplication>
#include <QCoreApplication>

int main(int argc, char** argv) {
    ignoreFileSizeSignal();
    // The launcher started again to wait for an emulator: no session, no window.
    if (isWaiterCall(argc, argv))
        return runWaiterCall(argc, argv);
    waitForEmulatorInThisProgram();
    // The session the window or the command line works in: zero at start,
    // alive until the program ends.
    LauncherApp launcher;
    const CommandLine line = readCommandLine(commandLineArguments(argc, argv));
    // Everything but the window is answered on the command line, which needs no
    // display: no GUI application is made for it, so no window system is asked for.
    if (line.action != CommandLine::OpenWindow) {
        QCoreApplication app(argc, argv);
        return exitStatusOf(runCommandLine(launcher.session, line, exitStatusHelp()));
    }
    if (!enterRequestedDirectory(line)) {
        tellUnseenErrors();
        return ExitUsage;
    }
    const auto app = makeWindowApplication(argc, argv, ExitNoDisplay);
    launcher.runWindow(line.directory.isEmpty() ? LauncherApp::FindEmulatorFolder
                                                : LauncherApp::StayHere);
    return 0;
}
