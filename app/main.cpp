// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/exit_status.h"
#include "app/window_loader.h"
#include "cli/command_line.h"
#include "cli/command_line_args.h"
#include "cli/console.h"
#include "cli/waiter_call.h"
#include "core/file_size_signal.h"
#include "services/game_session.h"

#include <QCoreApplication>

namespace {

// Everything but the window is answered on the command line, which needs no
// display: no GUI application is made for it, and the window's module, with
// Qt Gui and Qt Widgets, is never loaded.
int answerWithoutWindow(int& argc, char** argv, const CommandLine& line) {
    // The session the command line works in: zero at start, alive until the
    // program ends.
    GameSession session;
    QCoreApplication app(argc, argv);
    return exitStatusOf(runCommandLine(session, line, exitStatusHelp()));
}

} // namespace

int main(int argc, char** argv) {
    ignoreFileSizeSignal();
    // The launcher started again to record a run of the emulator: no
    // session, no window, no window module.
    if (isRecordCall(argc, argv))
        return runRecordCall(argc, argv);
    const QByteArray waiter = waiterProgramPath();
    waitForEmulatorThrough(waiter);
    const CommandLine line = readCommandLine(commandLineArguments(argc, argv));
    if (line.action != CommandLine::OpenWindow)
        return answerWithoutWindow(argc, argv, line);
    if (!enterRequestedDirectory(line)) {
        tellUnseenErrors();
        return ExitUsage;
    }
    const WindowModule* window = loadWindowModule();
    if (!window) {
        tellUnseenErrors();
        return ExitNoWindow;
    }
    return window->run(argc, argv, !line.directory.isEmpty(), ExitNoDisplay, waiter.constData());
}
