#include "core/file_size_signal.h"
#include "ui/launcher_app.h"

#include <QApplication>

// Its records are zero before anything runs and live until exit.
static CLauncherApp theApp;

int main(int argc, char** argv) {
    ignoreFileSizeSignal();
    QApplication app(argc, argv);
    theApp.InitInstance();
    return 0;
}
