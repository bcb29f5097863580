// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window tells of a game GO! started, from the play history the
// waiter records (services/play_history.h).

#include "ui_fixture.h"

#include "res/resource_ids.h"
#include "services/emulator_process.h"
#include "standin.h"
#include "ui/layer/list_box.h"

#include <QElapsedTimer>
#include <QtTest>

class PlayedGameTest : public QObject {
    Q_OBJECT

private slots:
    void init() { setEmulatorWaiter(waiterHostPath()); }
    void cleanup() {
        setEmulatorWaiter(QString());
        for (const char* name : {"VELK_STANDIN_PRINT", "VELK_STANDIN_EXIT", "VELK_STANDIN_SLEEP_MS"})
            qunsetenv(name);
    }
    void failingEmulatorIsTold();
    void gameThatPlaysIsNotTold();
};

// The emulator prints a line and ends with status 1: the window says so
// within a second of its end, with the status and the line.
void PlayedGameTest::failingEmulatorIsTold() {
    UiFixture fx;
    const QString record = fx.standinRecord();
    StartedWindow s(fx);
    chooseStandin(fx, *s.dlg);
    pickItem(*s.dlg->listBox(ResId::RomList), "one.jag");
    qputenv("VELK_STANDIN_PRINT", "cannot open ROM: bad header");
    qputenv("VELK_STANDIN_EXIT", "1");
    fx.boxes.clear();
    QVERIFY(goAndRecord(*s.dlg, record).found);
    QElapsedTimer sinceEnd;
    sinceEnd.start();
    QTRY_VERIFY_WITH_TIMEOUT(!fx.boxes.isEmpty(), 3000);
    QVERIFY2(sinceEnd.elapsed() < 1500, qPrintable(QString::number(sinceEnd.elapsed())));
    const QString told = fx.boxes.join('\n');
    QVERIFY2(told.startsWith("Error | The emulator ended with status 1") &&
                 told.contains("cannot open ROM: bad header") && told.contains("one.log"),
             qPrintable(told));
    QVERIFY(s.dlg->text(ResId::StatusLine).startsWith("The emulator ended with status 1"));
}

// A game that runs and ends well is not told.
void PlayedGameTest::gameThatPlaysIsNotTold() {
    UiFixture fx;
    const QString record = fx.standinRecord();
    StartedWindow s(fx);
    chooseStandin(fx, *s.dlg);
    pickItem(*s.dlg->listBox(ResId::RomList), "one.jag");
    qputenv("VELK_STANDIN_SLEEP_MS", "2500");
    fx.boxes.clear();
    QVERIFY(goAndRecord(*s.dlg, record).found);
    QTest::qWait(3500);
    QCOMPARE(fx.boxes, QStringList());
    QCOMPARE(s.dlg->text(ResId::StatusLine), QStringLiteral("Started 'one.jag'"));
}

QTEST_MAIN(PlayedGameTest)
#include "played_game_test.moc"
