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
#include "services/language.h"

#include <QCoreApplication>

namespace {

// Everything but the window is answered on the command line, which needs no
// display: no GUI application is made for it, and the window's module, with
// Qt Gui and Qt Widgets, is never loaded.
int answerWithoutWindow(int& argc, char** argv, const QStringList& arguments) {
    const QString language = languageAsked(argc, argv);
    // The session the command line works in: zero at start, alive until the
    // program ends.
    GameSession session;
    QCoreApplication app(argc, argv);
    useLanguage(language);
    // Read again now that its refusals can be told in the run's language.
    const CommandLine line = readCommandLine(arguments);
    if (line.action == CommandLine::Help) {
        useParentConsole();
        printText(stdout, helpWithExitStatuses());
        tellUnseenErrors(true);
        return ExitStarted;
    }
    return exitStatusOf(runCommandLine(session, line));
}

// A refusal before the window's start is told in the run's language too:
// an application object for its texts alone, made once it is known that no
// window will open.
struct RefusalTexts {
    RefusalTexts(int& argc, char** argv) : language(languageAsked(argc, argv)), app(argc, argv) {
        useLanguage(language);
    }
    QString language;
    QCoreApplication app;
};

} // namespace

int main(int argc, char** argv) {
    ignoreFileSizeSignal();
    // The launcher started again to record a run of the emulator: no
    // session, no window, no window module.
    if (isRecordCall(argc, argv))
        return runRecordCall(argc, argv);
    const QByteArray waiter = waiterProgramPath();
    waitForEmulatorThrough(waiter);
    const QStringList arguments = commandLineArguments(argc, argv);
    const CommandLine line = readCommandLine(arguments);
    if (line.action != CommandLine::OpenWindow)
        return answerWithoutWindow(argc, argv, arguments);
    // Tried silently first; where it fails, tried again to tell why.
    if (!enterRequestedDirectory(line, false)) {
        const RefusalTexts texts(argc, argv);
        enterRequestedDirectory(line);
        tellUnseenErrors();
        return ExitUsage;
    }
    const WindowModule* window = loadWindowModule(false);
    if (!window) {
        const RefusalTexts texts(argc, argv);
        loadWindowModule();
        tellUnseenErrors();
        return ExitNoWindow;
    }
    return window->run(argc, argv, !line.directory.isEmpty(), ExitNoDisplay, waiter.constData());
}
