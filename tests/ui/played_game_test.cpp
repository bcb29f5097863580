// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window tells of a game GO! started, from the play history the
// waiter records (services/play_history.h).

#include "ui_fixture.h"

#include "res/resource_ids.h"
#include "services/emulator_process.h"
#include "standin.h"
#include "ui/layer/list_box.h"

#include <QDate>
#include <QElapsedTimer>
#include <QLocale>
#include <QRegularExpression>
#include <QtTest>

class PlayedGameTest : public QObject {
    Q_OBJECT

private slots:
    void init() { setEmulatorWaiter(waiterPath(), recorderHostPath()); }
    void cleanup() {
        setEmulatorWaiter(QString(), QString());
        for (const char* name :
             {"VELK_STANDIN_PRINT", "VELK_STANDIN_EXIT", "VELK_STANDIN_SLEEP_MS"})
            qunsetenv(name);
    }
    void failingEmulatorIsTold();
    void gameThatPlaysIsNotTold();
    void playedGamePickedAtStart();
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
    // Once it ended, the status line says how it was played.
    const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    const QRegularExpression played(
        QStringLiteral("^Found 2 ROMS\\. Played once, [23] s, last on ") +
        QRegularExpression::escape(today) + '$');
    QVERIFY2(played.match(s.dlg->text(ResId::StatusLine)).hasMatch(),
             qPrintable(s.dlg->text(ResId::StatusLine)));
    // Picked again, as at the next start, it says the same.
    pickItem(*s.dlg->listBox(ResId::RomList), "two.jag");
    QCOMPARE(s.dlg->text(ResId::StatusLine), QStringLiteral("Found 2 ROMS"));
    pickItem(*s.dlg->listBox(ResId::RomList), "one.jag");
    QVERIFY(played.match(s.dlg->text(ResId::StatusLine)).hasMatch());
}

// The game the last GO! started, picked at the next start, says how it was played.
void PlayedGameTest::playedGamePickedAtStart() {
    UiFixture fx;
    const QString record = fx.standinRecord();
    {
        StartedWindow s(fx);
        chooseStandin(fx, *s.dlg);
        pickItem(*s.dlg->listBox(ResId::RomList), "one.jag");
        qputenv("VELK_STANDIN_SLEEP_MS", "2200");
        QVERIFY(goAndRecord(*s.dlg, record).found);
        QTRY_VERIFY_WITH_TIMEOUT(s.dlg->text(ResId::StatusLine).contains("Played once"), 15000);
        s.dlg->reject();
    }
    LauncherApp app;
    LauncherWindow dlg(app.session);
    dlg.show();
    QVERIFY(waitForRomScan(dlg));
    QVERIFY2(dlg.text(ResId::StatusLine).startsWith("Found 2 ROMS. Played once, "),
             qPrintable(dlg.text(ResId::StatusLine)));
}

QTEST_MAIN(PlayedGameTest)
#include "played_game_test.moc"
