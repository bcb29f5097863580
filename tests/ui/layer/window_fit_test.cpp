// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window fitted to a screen's available area with the frame the window
// system puts round it: at QT_SCALE_FACTOR=2 a 1280x800 screen has 640x400
// pixels of the toolkit's, less its panel, and the main window is wider and
// taller than that.

#include "ui/layer/window_fit.h"

#include <QtTest>

class WindowFitTest : public QObject {
    Q_OBJECT

private slots:
    void fitsFrameAndAll_data();
    void fitsFrameAndAll();
};

void WindowFitTest::fitsFrameAndAll_data() {
    QTest::addColumn<QRect>("client");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("least");
    QTest::addColumn<QRect>("fitted");
    const QMargins titled(4, 24, 4, 4);
    // 1280x800 at scale 2, a 24-pixel panel at the top: the window as large
    // as the area less the frame, its frame's corner at the area's.
    QTest::newRow("1280x800 at scale 2")
        << QRect(0, 0, 700, 430) << titled << QRect(0, 12, 640, 388) << QSize(632, 360)
        << QRect(4, 36, 632, 360);
    // Wide enough, too low: only the height gives.
    QTest::newRow("1280x1024 at scale 2")
        << QRect(10, 10, 600, 530) << titled << QRect(0, 0, 640, 500) << QSize(600, 472)
        << QRect(10, 24, 600, 472);
    // Room enough: it stays where and as it is.
    QTest::newRow("fits already") << QRect(100, 100, 600, 400) << titled << QRect(0, 0, 1920, 1040)
                                  << QSize(600, 400) << QRect(100, 100, 600, 400);
    // Beyond the right and bottom edges: moved back on, size kept.
    QTest::newRow("partly off the area")
        << QRect(1500, 800, 600, 400) << titled << QRect(0, 0, 1920, 1040) << QSize(600, 400)
        << QRect(1316, 636, 600, 400);
    // Beyond the top-left of a second screen's area.
    QTest::newRow("before the area's corner")
        << QRect(1900, -50, 600, 400) << titled << QRect(1920, 0, 1280, 1024) << QSize(600, 400)
        << QRect(1924, 24, 600, 400);
    // No frame known (the offscreen platform): the client alone fits.
    QTest::newRow("no frame") << QRect(0, 0, 700, 430) << QMargins() << QRect(0, 0, 640, 400)
                              << QSize(640, 400) << QRect(0, 0, 640, 400);
    // Never below the least size, even on a smaller area.
    QTest::newRow("least size holds") << QRect(0, 0, 700, 430) << titled << QRect(0, 0, 300, 200)
                                      << QSize(400, 300) << QRect(4, 24, 400, 300);
}

void WindowFitTest::fitsFrameAndAll() {
    QFETCH(QRect, client);
    QFETCH(QMargins, frame);
    QFETCH(QRect, area);
    QFETCH(QSize, least);
    QFETCH(QRect, fitted);
    const QRect got = fitWindowToArea(client, frame, area, least);
    QCOMPARE(got, fitted);
    const QRect outer = got.marginsAdded(frame);
    if (least.width() + frame.left() + frame.right() <= area.width() &&
        least.height() + frame.top() + frame.bottom() <= area.height())
        QVERIFY(area.contains(outer));
}

QTEST_APPLESS_MAIN(WindowFitTest)
#include "window_fit_test.moc"
