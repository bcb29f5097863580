// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up benchmark's baseline: a dialog of the given size that does
// nothing, run modally as the launcher runs its main window.
//
//   bench_bare_dialog WIDTH HEIGHT

#include <QApplication>
#include <QDialog>

#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int width = argc > 2 ? std::atoi(argv[1]) : 640;
    const int height = argc > 2 ? std::atoi(argv[2]) : 480;
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("bare"));
    dialog.setFixedSize(width, height);
    dialog.exec();
    return 0;
}
