// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The size the main window first opens at, before its user gave it one.

#include "modal_watch.h"
#include "screen_main.h"
#include "ui_fixture.h"

#include "res/resource_ids.h"
#include "ui/layer/list_box.h"
#include "ui/window_place_store.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryFile>
#include <QtTest>

class FirstWindowTest : public QObject {
    Q_OBJECT

private slots:
    void showsAboutTwentyRows();
};

// A library of hundreds of games shows about 20 of them at the first
// start, frame and all within the screen.
void FirstWindowTest::showsAboutTwentyRows() {
    UiFixture fx;
    fx.makeSettingsFolder();
    fx.writeConfig();
    fx.writeOptionLists();
    QStringList roms;
    for (int i = 0; i < 410; ++i)
        roms << QStringLiteral("game %1.jag").arg(i, 3, 10, QLatin1Char('0'));
    fx.addRoms(roms);
    fx.storeLocation(QStringLiteral("/opt/vx/vx.exe"));
    QCOMPARE(readWindowPlace(), QByteArray());

    int rows = 0;
    QRect frame;
    QRect screen;
    whenModalOpens([&](QWidget* modal) {
        auto* dlg = qobject_cast<LauncherWindow*>(modal);
        if (!dlg)
            return closeModal(modal);
        QVERIFY(waitForRomScan(*dlg));
        ListBox* list = dlg->listBox(ResId::RomList);
        QTest::qWait(50);
        rows = list->viewport()->height() / list->rowHeight();
        frame = dlg->frameGeometry();
        screen = dlg->screen()->availableGeometry();
        dlg->button(ResId::Cancel)->click();
    });
    LauncherApp app;
    app.runWindow(LauncherApp::StayHere);
    QVERIFY2(rows >= 19 && rows <= 22, qPrintable(QString::number(rows)));
    QVERIFY(screen.contains(frame));
}

// A screen taller than 20 rows need.
int main(int argc, char** argv) {
    return runOnScreen<FirstWindowTest>(argc, argv, 1920, 1200);
}

#include "first_window_test.moc"
