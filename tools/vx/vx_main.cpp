// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// vx: stands in for the emulator in the demo. It opens one window that shows
// its arguments, its working directory and the vx.ini it found there, so a
// user sees exactly what the launcher handed over.

#include "tools/vx/report_window.h"
#include "tools/vx/start_report.h"

#include <QApplication>
#include <QDir>
#include <QFile>

int main(int argc, char** argv) {
    // Taken before QApplication, which removes the arguments it knows itself.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);

    QApplication app(argc, argv);
    ReportWindow window(gatherStartReport(arguments, QDir::currentPath()));
    window.show();
    return app.exec();
}
