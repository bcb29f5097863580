// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each game keeps its own settings: what one game's profile, launch or
// emulator run brought never reaches another game's profile, and what the
// user set in the window stays the user's, whatever the value.

#include "ui_fixture.h"

#include "process_end.h"
#include "res/resource_ids.h"
#include "services/game_session.h"
#include "standin.h"
#include "ui/layer/list_box.h"
#include "ui/layer/selector.h"

#ifdef Q_OS_LINUX
#include "fault_run.h"
#endif

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

class GameSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void profileLoadSetsEveryBox();
    void picksStayWithTheirGame();
    void lastLaunchedGameKeepsItsPicks();
    void failedRecordKeepsGamesApart_data();
    void failedRecordKeepsGamesApart();
    void anotherGamesLaunchStaysOut();
    void sameGamesEmulatorSaveIsTakenIn();
    void pickedBackToTheFileValueStaysPicked();
    void fileUnreadableAtGoIsNotWrittenOver_data();
    void fileUnreadableAtGoIsNotWrittenOver();
};

// A pick made while a game is selected is that game's: saved into its profile
// when the selection moves on, never carried into the next game's; a pick
// made with no game selected is every game's starting point.
void GameSettingsTest::picksStayWithTheirGame() {
    UiFixture fx;
    const QString record = fx.standinRecord();
    StartedWindow s(fx, "height 600\n");
    chooseStandin(fx, *s.dlg);
    fx.write("VELKcfg/one.pti", profileWith(fx, "height 480\nsound 1\n"));
    ListBox* roms = s.dlg->listBox(ResId::RomList);
    Selector* height = s.dlg->selector(ResId::Height);

    // No game selected yet: the latency is a shared pick.
    pickItem(*s.dlg->selector(ResId::Latency), "40\n");
    pickItem(*roms, "one.jag");
    QCOMPARE(currentText(*height), QByteArray("480\n"));
    pickItem(*height, "240\n");
    s.dlg->checkBox(ResId::Sound)->click(); // off, for one
    // A key picked before as a shared one, picked again for one.
    pickItem(*s.dlg->selector(ResId::Latency), "10\n");
    fx.boxes.clear();

    pickItem(*roms, "two.jag");
    // Two starts from vx.ini and the shared pick, not from one's picks.
    QCOMPARE(currentText(*height), QByteArray("600\n"));
    QVERIFY(s.dlg->isChecked(ResId::Sound));
    const QByteArray two = fx.read("VELKcfg/two.pti");
    QCOMPARE(configValue(two, "height"), QByteArray("600"));
    QCOMPARE(configValue(two, "sound"), QByteArray("1"));
    QCOMPARE(configValue(two, "sound_latency"), QByteArray("40"));
    // One's picks went into one's profile as the selection moved on.
    const QByteArray one = fx.read("VELKcfg/one.pti");
    QCOMPARE(configValue(one, "height"), QByteArray("240"));
    QCOMPARE(configValue(one, "sound"), QByteArray("0"));
    QCOMPARE(configValue(one, "sound_latency"), QByteArray("10"));
    QCOMPARE(fx.boxes.filter(QStringLiteral("Warning")), QStringList());

    pickItem(*roms, "one.jag");
    QCOMPARE(currentText(*height), QByteArray("240\n"));
    QVERIFY(!s.dlg->isChecked(ResId::Sound));
    const StandinRecord started = goAndRecord(*s.dlg, record);
    QVERIFY(started.found);
    QCOMPARE(configValue(started.ini, "height"), QByteArray("240"));
    QCOMPARE(started.arguments, QStringList({"one.jag"}));
    // Two's profile was left alone by one's GO!.
    QCOMPARE(fx.read("VELKcfg/two.pti"), two);
}

// The game the last launch started is picked at start without a profile
// load; a pick made then is that game's: GO! saves it into its profile, and
// moving on to another game keeps it there.
void GameSettingsTest::lastLaunchedGameKeepsItsPicks() {
    UiFixture fx;
    const QString record = fx.standinRecord();
    fx.write("VELKcfg/one.pti", profileWith(fx, "width 640\n"));
    fx.write("VELKcfg/last-launch", "VELKcfg/one.pti");
    StartedWindow s(fx, "width 640\n");
    chooseStandin(fx, *s.dlg);
    ListBox* roms = s.dlg->listBox(ResId::RomList);
    QCOMPARE(roms->text(roms->currentRow()), QByteArray("one.jag"));
    QCOMPARE(fx.boxes, QStringList());

    pickItem(*s.dlg->selector(ResId::Width), "800\n");
    const StandinRecord started = goAndRecord(*s.dlg, record);
    QVERIFY(started.found);
    QCOMPARE(configValue(started.ini, "width"), QByteArray("800"));
    QCOMPARE(configValue(fx.read("VELKcfg/one.pti"), "width"), QByteArray("800"));

    pickItem(*s.dlg->selector(ResId::Height), "600\n");
    pickItem(*roms, "two.jag");
    QCOMPARE(configValue(fx.read("VELKcfg/one.pti"), "height"), QByteArray("600"));
    QCOMPARE(configValue(fx.read("VELKcfg/two.pti"), "height"), QByteArray("240"));
}

void GameSettingsTest::failedRecordKeepsGamesApart_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("record write-protected") << "chmod";
    QTest::newRow("record's rename fails") << "rename";
}

// The window launched one; a "--launch" of two cannot write the launch
// record (write-protected, or a rename failing with no record yet). The
// window's next GO! of one takes none of two's settings into one's profile.
void GameSettingsTest::failedRecordKeepsGamesApart() {
    QFETCH(QString, how);
#ifndef Q_OS_LINUX
    if (how == QLatin1String("rename"))
        QSKIP("the fault library is Linux only");
#endif
    UiFixture fx;
    const QString record = fx.standinRecord();
    StartedWindow s(fx);
    chooseStandin(fx, *s.dlg);
    fx.write("VELKcfg/one.pti", profileWith(fx, "width 320\nheight 240\njoypad1_a K1\n"));
    fx.write("VELKcfg/two.pti",
             profileWith(fx, "width 800\nheight 600\njoypad1_a K3\nfullscreen 1\n"));
    pickItem(*s.dlg->listBox(ResId::RomList), "one.jag");
    if (how == QLatin1String("chmod")) {
        QVERIFY(goAndRecord(*s.dlg, record).found);
        QVERIFY(QFile::setPermissions(fx.path("VELKcfg/last-launch"),
                                      QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    }

    QFile::remove(record);
    const QStringList command = {QStringLiteral(VELK_EXE_PATH), "-C", fx.path("."), "--launch",
                                 "two.jag"};
    QByteArray err;
    int status = -1;
    if (how == QLatin1String("rename")) {
#ifdef Q_OS_LINUX
        Fault fault;
        fault.files = QStringLiteral("last-launch");
        fault.call = QStringLiteral("rename");
        fault.nth = 1;
        const FaultRun run =
            runWithFault(command, fx.path("."), QProcessEnvironment::systemEnvironment(), fault,
                         fx.path("fault-report"));
        QVERIFY(run.finished && run.hit);
        status = run.status;
        err = run.err;
#endif
    } else {
        QProcess launch;
        launch.start(command.first(), command.mid(1));
        QVERIFY(waitForEnd(launch, 10000));
        status = launch.exitCode();
        err = launch.readAllStandardError();
    }
    // A record naming another game goes before vx.ini is written; one that
    // cannot be written after it is told.
    if (how == QLatin1String("rename"))
        QVERIFY2(err.contains("last-launch"), err.constData());
    if (status == 0) {
        QVERIFY(waitForStandinRecord(record).found);
        QCOMPARE(configValue(fx.read("vx.ini"), "width"), QByteArray("800"));
    }

    const StandinRecord again = goAndRecord(*s.dlg, record);
    QVERIFY(again.found);
    QCOMPARE(again.arguments.first(), QStringLiteral("one.jag"));
    const QByteArray one = fx.read("VELKcfg/one.pti");
    for (const char* key : {"width", "height", "joypad1_a", "fullscreen"})
        QCOMPARE(configValue(one, key), configValue(again.ini, key));
    QCOMPARE(configValue(one, "width"), QByteArray("320"));
    QCOMPARE(configValue(one, "height"), QByteArray("240"));
    QCOMPARE(configValue(one, "joypad1_a"), QByteArray("K1"));
    QCOMPARE(configValue(one, "fullscreen"), QByteArray("0"));
}

// Game two has Fullscreen on and Sound off, game one the other way round:
// selecting one after two shows one's boxes, and GO! keeps one's settings.
void GameSettingsTest::profileLoadSetsEveryBox() {
    UiFixture fx;
    const QString record = fx.standinRecord();
    StartedWindow s(fx);
    chooseStandin(fx, *s.dlg);
    fx.write("VELKcfg/two.pti", profileWith(fx, "fullscreen 1\nsound 0\nshow_fps 1\n"));
    fx.write("VELKcfg/one.pti", profileWith(fx, "fullscreen 0\nsound 1\nshow_fps 0\n"));
    ListBox* roms = s.dlg->listBox(ResId::RomList);

    pickItem(*roms, "two.jag");
    QVERIFY(s.dlg->isChecked(ResId::Fullscreen));
    QVERIFY(!s.dlg->isChecked(ResId::Sound));
    QVERIFY(s.dlg->isChecked(ResId::ShowFps));
    pickItem(*roms, "one.jag");
    QVERIFY(!s.dlg->isChecked(ResId::Fullscreen));
    QVERIFY(s.dlg->isChecked(ResId::Sound));
    QVERIFY(!s.dlg->isChecked(ResId::ShowFps));

    const StandinRecord started = goAndRecord(*s.dlg, record);
    QVERIFY(started.found);
    QCOMPARE(started.arguments, QStringList({"one.jag", "-sound"}));
    const QByteArray one = fx.read("VELKcfg/one.pti");
    QCOMPARE(configValue(one, "fullscreen"), QByteArray("0"));
    QCOMPARE(configValue(one, "show_fps"), QByteArray("0"));
    QCOMPARE(configValue(fx.read("VELKcfg/two.pti"), "sound"), QByteArray("0"));
}

// The window holds game two; a "--launch" of game one writes one's width to
// vx.ini; GO! for two keeps two's width, in two's profile and in vx.ini, and
// one's profile keeps one's.
void GameSettingsTest::anotherGamesLaunchStaysOut() {
    UiFixture fx;
    const QString record = fx.standinRecord();
    StartedWindow s(fx, "width 640\n");
    chooseStandin(fx, *s.dlg);
    fx.write("VELKcfg/two.pti", profileWith(fx, "width 640\n"));
    fx.write("VELKcfg/one.pti", profileWith(fx, "width 800\nheight 600\n"));
    pickItem(*s.dlg->listBox(ResId::RomList), "two.jag");

    {
        GameSession session;
        QCOMPARE(session.launchByName("one.jag", false).outcome, LaunchOutcome::Started);
        QVERIFY(waitForStandinRecord(record).found);
    }
    QCOMPARE(configValue(fx.read("vx.ini"), "width"), QByteArray("800"));

    const StandinRecord started = goAndRecord(*s.dlg, record);
    QVERIFY(started.found);
    QCOMPARE(started.arguments.first(), QStringLiteral("two.jag"));
    QCOMPARE(configValue(started.ini, "width"), QByteArray("640"));
    QCOMPARE(configValue(started.ini, "height"), QByteArray("240"));
    const QByteArray two = fx.read("VELKcfg/two.pti");
    QCOMPARE(configValue(two, "width"), QByteArray("640"));
    QCOMPARE(configValue(two, "height"), QByteArray("240"));
    QCOMPARE(configValue(fx.read("VELKcfg/one.pti"), "width"), QByteArray("800"));
    QCOMPARE(s.dlg->selector(ResId::Width)->text(s.dlg->selector(ResId::Width)->currentRow()),
             QByteArray("640\n"));
}

// After a launch of the game at hand, what the emulator saved to vx.ini is
// that game's: the next GO! takes it into its profile; after another game's
// launch in between, it is not.
void GameSettingsTest::sameGamesEmulatorSaveIsTakenIn() {
    UiFixture fx;
    const QString record = fx.standinRecord();
    StartedWindow s(fx);
    chooseStandin(fx, *s.dlg);
    pickItem(*s.dlg->listBox(ResId::RomList), "one.jag");

    qputenv("VELK_STANDIN_SAVE", "sound_latency 40");
    QVERIFY(goAndRecord(*s.dlg, record).found);
    qunsetenv("VELK_STANDIN_SAVE");
    const StandinRecord second = goAndRecord(*s.dlg, record);
    QVERIFY(second.found);
    QCOMPARE(configValue(second.ini, "sound_latency"), QByteArray("40"));
    QCOMPARE(configValue(fx.read("VELKcfg/one.pti"), "sound_latency"), QByteArray("40"));

    // Game two's launch, then a save after it: neither reaches game one.
    {
        GameSession session;
        fx.write("VELKcfg/two.pti", profileWith(fx, "sound_latency 10\n"));
        qputenv("VELK_STANDIN_SAVE", "joypad1_a K3");
        QCOMPARE(session.launchByName("two.jag", false).outcome, LaunchOutcome::Started);
        QVERIFY(waitForStandinRecord(record).found);
        qunsetenv("VELK_STANDIN_SAVE");
    }
    QTRY_COMPARE(configValue(fx.read("vx.ini"), "joypad1_a"), QByteArray("K3"));
    const StandinRecord third = goAndRecord(*s.dlg, record);
    QVERIFY(third.found);
    QCOMPARE(configValue(third.ini, "sound_latency"), QByteArray("40"));
    QCOMPARE(configValue(third.ini, "joypad1_a"), QByteArray("K1"));
    QCOMPARE(configValue(fx.read("VELKcfg/one.pti"), "joypad1_a"), QByteArray("K1"));
}

// Width picked to 800, vx.ini changed to 1024 meanwhile, width picked back to
// 640, the value vx.ini held before: the user's 640 is written, as it is with
// a ROM selection in between.
void GameSettingsTest::pickedBackToTheFileValueStaysPicked() {
    UiFixture fx;
    const QString record = fx.standinRecord();
    StartedWindow s(fx, "width 640\n");
    chooseStandin(fx, *s.dlg);
    pickItem(*s.dlg->listBox(ResId::RomList), "one.jag");

    pickItem(*s.dlg->selector(ResId::Width), "800\n");
    fx.writeConfig("width 1024\n");
    pickItem(*s.dlg->selector(ResId::Width), "640\n");
    const StandinRecord started = goAndRecord(*s.dlg, record);
    QVERIFY(started.found);
    QCOMPARE(configValue(started.ini, "width"), QByteArray("640"));
    QCOMPARE(configValue(fx.read("VELKcfg/one.pti"), "width"), QByteArray("640"));

    // A box clicked twice is the user's as well.
    fx.writeConfig("width 640\nfullscreen 1\n");
    s.dlg->checkBox(ResId::Fullscreen)->click();
    s.dlg->checkBox(ResId::Fullscreen)->click();
    const StandinRecord again = goAndRecord(*s.dlg, record);
    QVERIFY(again.found);
    QCOMPARE(configValue(again.ini, "fullscreen"), QByteArray("0"));
}

void GameSettingsTest::fileUnreadableAtGoIsNotWrittenOver_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("started");
    QTest::newRow("vx.ini") << "vx.ini"
                            << box("Error", "Cannot read 'vx.ini': Input/output error. It was not "
                                            "written over; the emulator was not started.")
                            << false;
    QTest::newRow("the profile")
        << "VELKcfg/one.pti"
        << box("Warning", "Cannot read '" + QDir::toNativeSeparators("VELKcfg/one.pti") +
                              "': Input/output error. It is kept as it is; the settings already "
                              "held stay in use.")
        << true;
}

// Between the selection and GO! the file turns unreadable (a link to
// /proc/self/mem, whose read from the start fails with EIO): GO! says why and
// writes nothing over it; an unreadable vx.ini starts nothing, an unreadable
// profile starts the game with the settings held.
void GameSettingsTest::fileUnreadableAtGoIsNotWrittenOver() {
    QFETCH(QString, file);
    QFETCH(QString, box);
    QFETCH(bool, started);
    // Under wine the Linux file would be seen too, and read without a fault.
    if (!QFileInfo(QStringLiteral("/proc/self/mem")).isFile() ||
        QSysInfo::productType() == QLatin1String("windows"))
        QSKIP("no /proc/self/mem to fail a read here");
    UiFixture fx;
    const QString record = fx.standinRecord();
    StartedWindow s(fx);
    chooseStandin(fx, *s.dlg);
    pickItem(*s.dlg->listBox(ResId::RomList), "one.jag");
    pickItem(*s.dlg->selector(ResId::Width), "800\n");
    const QByteArray profile = fx.read("VELKcfg/one.pti");
    QVERIFY(QFile::remove(fx.path(file)));
    QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), fx.path(file)));
    fx.boxes.clear();

    const StandinRecord launched = goAndRecord(*s.dlg, record);
    QCOMPARE(fx.boxes, QStringList{box});
    QVERIFY(QFileInfo(fx.path(file)).isSymLink());
    QCOMPARE(launched.found, started);
    if (started) {
        QCOMPARE(configValue(launched.ini, "width"), QByteArray("800"));
    } else {
        QCOMPARE(fx.read("VELKcfg/one.pti"), profile);
        QVERIFY(!fx.exists("VELKcfg/last-launch"));
    }
}

QTEST_MAIN(GameSettingsTest)
#include "game_settings_test.moc"
