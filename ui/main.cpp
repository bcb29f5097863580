#include "core/file_size_signal.h"
#include "cli/command_line.h"
#include "cli/command_line_args.h"
#include "ui/launcher_app.h"

#include <QApplication>
#include <QCoreApplication>

// Its records are zero before anything runs and live until exit.
static CLauncherApp theApp;

int main(int argc, char** argv) {
    ignoreFileSizeSignal();
    const CommandLine line = readCommandLine(commandLineArguments(argc, argv));
    // Everything but the window is answered on the command line, which needs no
    // display: no GUI application is made for it, so no window system is asked for.
    if (line.action != CommandLine::OpenWindow) {
        QCoreApplication app(argc, argv);
        return runCommandLine(theApp.settings, theApp.state, line);
    }
    if (!enterRequestedDirectory(line))
        return ExitUsage;
    QApplication app(argc, argv);
    theApp.InitInstance(line.directory.isEmpty() ? CLauncherApp::FindEmulatorFolder
                                                 : CLauncherApp::StayHere);
    return 0;
}
