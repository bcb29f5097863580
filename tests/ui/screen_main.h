// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QtTest>

// Runs the test on one offscreen screen of width x height pixels at scale,
// set through the platform's configuration file before the application exists.
template <class Test>
int runOnScreen(int argc, char** argv, int width, int height, const QByteArray& scale = "1") {
    QTemporaryFile screens;
    if (!screens.open())
        return 1;
    screens.write(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": )" +
                  QByteArray::number(width) + R"(, "height": )" + QByteArray::number(height) +
                  R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screens.flush();
    // Relative: the platform's options are parted at colons, which a
    // Windows path holds after its drive.
    const QString config = QDir::current().relativeFilePath(screens.fileName());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    qputenv("QT_SCALE_FACTOR", scale);
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}
