#include "core/file_size_signal.h"
#include "ui/command_line.h"
#include "ui/command_line_args.h"
#include "ui/launcher_app.h"

#include <QApplication>
#include <QCoreApplication>

// Its records are zero before anything runs and live until exit.
static LauncherApp theApp;

int main(int argc, char** argv) {
    ignoreFileSizeSignal();
    // Arguments are answered on the command line, which needs no display: no
    // GUI application is made for them, so no window system is ever asked for.
    if (argc > 1) {
        QCoreApplication app(argc, argv);
        return runCommandLine(theApp.settings, theApp.state, commandLineArguments(argc, argv));
    }
    QApplication app(argc, argv);
    theApp.runWindow();
    return 0;
}
