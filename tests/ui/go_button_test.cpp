// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// GO! from the main window to a started stand-in emulator, and the launches
// that are refused or fail.

#include "ui_fixture.h"

#include "res/resource_ids.h"
#include "standin.h"
#include "test_files.h"
#include "ui/layer/list_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <QtTest>

namespace {

// A click toggles, so it is sent only when the box differs from what is wanted; a box already
// right would be flipped away. The state changes through a real click, so the window's own
// handling runs.
void setChecked(LauncherWindow& dlg, int id, bool on) {
    if (dlg.isChecked(id) != on)
        QTest::mouseClick(dlg.checkBox(id), Qt::LeftButton);
}

} // namespace

class GoButtonTest : public QObject {
    Q_OBJECT

private slots:
    void goStartsEmulatorWithSwitchesAndWrites_data();
    void goStartsEmulatorWithSwitchesAndWrites();
    void withoutSettingsPerGameOnlyConfigIsWritten();
    void doubleClickOnPickedRomStartsIt();
    void oneGoStartsOneEmulator();
    void removedRomIsNotStarted();
    void refusedLaunches();
    void failuresAreShownAsErrors_data();
    void failuresAreShownAsErrors();
};

void GoButtonTest::goStartsEmulatorWithSwitchesAndWrites_data() {
    // Boxes in window terms; the switches follow the launch's own order.
    QTest::addColumn<QList<int>>("checked");
    // In command line order, whatever the order in checked: "sound and fullscreen" lists
    // Fullscreen first and still expects -sound before -fullscreen.
    QTest::addColumn<QStringList>("switches");
    // One digit per key. Dsp has none, so "dsp only" expects the switch -dsp together with 0000.
    QTest::addColumn<QByteArray>("values"); // sound fullscreen show_fps boot_from_bootrom
    QTest::newRow("none") << QList<int>{} << QStringList{} << QByteArray("0000");
    QTest::newRow("all five") << QList<int>{ResId::ShowFps, ResId::BootFromBootrom,
                                            ResId::Fullscreen, ResId::Dsp, ResId::Sound}
                              << QStringList{"-sound", "-dsp", "-fullscreen", "-bootrom",
                                             "-showfps"}
                              << QByteArray("1111");
    QTest::newRow("dsp only") << QList<int>{ResId::Dsp} << QStringList{"-dsp"}
                              << QByteArray("0000");
    QTest::newRow("sound and fullscreen")
        << QList<int>{ResId::Fullscreen, ResId::Sound} << QStringList{"-sound", "-fullscreen"}
        << QByteArray("1100");
}

void GoButtonTest::goStartsEmulatorWithSwitchesAndWrites() {
    QFETCH(QList<int>, checked);
    QFETCH(QStringList, switches);
    QFETCH(QByteArray, values);
    UiFixture fx;
    const QString record = fx.standinRecord();
    StartedWindow s(fx, "joypad1_b\t\tK2\n");
    chooseStandin(fx, *s.dlg);
    clickItem(*s.dlg->listBox(ResId::RomList), 1); // two.jag
    for (int id :
         {ResId::Sound, ResId::Dsp, ResId::Fullscreen, ResId::ShowFps, ResId::BootFromBootrom})
        setChecked(*s.dlg, id, checked.contains(id));
    fx.boxes.clear();

    QTest::mouseClick(s.dlg->button(ResId::Go), Qt::LeftButton);
    QVERIFY(waitForGo(*s.dlg));

    QCOMPARE(fx.boxes, QStringList());
    const StandinRecord started = waitForStandinRecord(record);
    QVERIFY(started.found);
    QCOMPARE(started.arguments, QStringList{"two.jag"} + switches);
    QCOMPARE(started.workingDirectory, QFileInfo(fx.path()).canonicalFilePath());
    QVERIFY(started.iniPresent);
    QCOMPARE(started.ini, fx.read("vx.ini"));
    const char* keys[] = {"sound", "fullscreen", "show_fps", "boot_from_bootrom"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(configValue(started.ini, keys[i]), QByteArray(1, values[i]));
    QCOMPARE(configValue(started.ini, "joypad1_b"), QByteArray("K2"));
    QCOMPARE(configValue(started.ini, "ROMpath"), fx.romDir());
    // "Settings per game" starts checked: the profile holds the same settings.
    QCOMPARE(fx.read("VELKcfg/two.pti"), started.ini);
}

void GoButtonTest::withoutSettingsPerGameOnlyConfigIsWritten() {
    UiFixture fx;
    const QString record = fx.standinRecord();
    StartedWindow s(fx);
    chooseStandin(fx, *s.dlg);
    clickItem(*s.dlg->listBox(ResId::RomList), 0);
    const QByteArray profile = fx.read("VELKcfg/one.pti");
    QCOMPARE(configValue(profile, "sound"), QByteArray("1"));
    setChecked(*s.dlg, ResId::Sound, false);
    setChecked(*s.dlg, ResId::SettingsPerGame, false);

    s.dlg->button(ResId::Go)->click();
    QVERIFY(waitForGo(*s.dlg));

    QVERIFY(waitForStandinRecord(record).found);
    QCOMPARE(configValue(fx.read("vx.ini"), "sound"), QByteArray("0"));
    QCOMPARE(fx.read("VELKcfg/one.pti"), profile);
}

// A second GO! within the double-click interval of a start, or Return held
// down, starts nothing; the status line names the game started.
void GoButtonTest::oneGoStartsOneEmulator() {
    UiFixture fx;
    const QString record = fx.standinRecord();
    StartedWindow s(fx);
    chooseStandin(fx, *s.dlg);
    clickItem(*s.dlg->listBox(ResId::RomList), 0); // one.jag
    QPushButton* go = s.dlg->button(ResId::Go);

    go->click();
    QVERIFY(waitForGo(*s.dlg));
    QVERIFY(waitForStandinRecord(record).found);
    QCOMPARE(s.dlg->text(ResId::StatusLine), QStringLiteral("Started 'one.jag'"));
    QVERIFY(QFile::remove(record));
    go->click(); // a double-click's second press
    QVERIFY(!s.dlg->isLaunchPending());
    QVERIFY(!waitForStandinRecord(record, 600).found);

    // Return held down: the repeats are no GO!, however long it is held.
    QTest::qWait(QApplication::doubleClickInterval() + 10);
    go->setFocus();
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(go, &repeat);
        QTest::qWait(QApplication::doubleClickInterval() / 2 + 10);
    }
    QVERIFY(!s.dlg->isLaunchPending());
    QVERIFY(!waitForStandinRecord(record, 300).found);
    QTest::keyClick(go, Qt::Key_Return);
    QVERIFY(waitForGo(*s.dlg));
    QVERIFY(waitForStandinRecord(record).found);
}

// The ROM picked was deleted before GO!: nothing starts, the box says why,
// and the list shows the folder as it is now.
void GoButtonTest::removedRomIsNotStarted() {
    UiFixture fx;
    const QString record = fx.standinRecord();
    StartedWindow s(fx);
    chooseStandin(fx, *s.dlg);
    ListBox* roms = s.dlg->listBox(ResId::RomList);
    clickItem(*roms, 0); // one.jag
    QVERIFY(QFile::remove(fx.path("roms/one.jag")));
    const QByteArray config = fx.read("vx.ini");
    fx.boxes.clear();

    s.dlg->button(ResId::Go)->click();
    QVERIFY(waitForGo(*s.dlg));
    QCOMPARE(fx.boxes,
             QStringList({box("Error", "'one.jag' is no longer in '" +
                                           QDir::toNativeSeparators(fx.path("roms")) + "'.")}));
    QVERIFY(waitForRomScan(*s.dlg));
    QCOMPARE(itemsOf(*roms), QList<QByteArray>({"two.jag"}));
    QCOMPARE(fx.read("vx.ini"), config);
    QVERIFY(!waitForStandinRecord(record, 300).found);
}

// A double-click on the ROM picked starts it as GO! does: no box, no second
// profile load, the pick as it was. Enter in the list still presses GO!.
void GoButtonTest::doubleClickOnPickedRomStartsIt() {
    UiFixture fx;
    const QString record = fx.standinRecord();
    StartedWindow s(fx);
    chooseStandin(fx, *s.dlg);
    ListBox* roms = s.dlg->listBox(ResId::RomList);
    clickItem(*roms, 1); // two.jag, its profile boxes shown
    QVERIFY(!fx.boxes.isEmpty());
    fx.boxes.clear();

    doubleClickItem(*roms, 1);
    QVERIFY(waitForGo(*s.dlg));

    const StandinRecord started = waitForStandinRecord(record);
    QVERIFY(started.found);
    QCOMPARE(started.arguments, QStringList({"two.jag", "-sound"}));
    // Past the double-click interval: the click that began it loaded nothing.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    QCOMPARE(fx.boxes, QStringList());
    QCOMPARE(roms->currentRow(), 1);
    QCOMPARE(roms->anchorRow(), 1);
    QCOMPARE(fx.read("VELKcfg/two.pti"), started.ini);

    // Enter in the list is GO!.
    QVERIFY(QFile::remove(record));
    roms->setFocus();
    QTest::keyClick(roms, Qt::Key_Return);
    QVERIFY(waitForGo(*s.dlg));
    QVERIFY(waitForStandinRecord(record).found);
    QCOMPARE(fx.boxes, QStringList());
}

void GoButtonTest::refusedLaunches() {
    UiFixture fx;
    {
        StartedWindow s(fx);
        s.dlg->button(ResId::Go)->click();
        // A pick whose image is gone at the rescan no longer counts.
        clickItem(*s.dlg->listBox(ResId::RomList), 0);
        QVERIFY(QFile::remove(fx.path("roms/one.jag")));
        s.dlg->button(ResId::Rescan)->click();
        QVERIFY(waitForRomScan(*s.dlg));
        s.dlg->button(ResId::Go)->click();
        const QStringList errors = fx.boxes.filter(QRegularExpression("^Error \\| "));
        QCOMPARE(errors, QStringList(2, box("Error", "Must select rom image")));
        QCOMPARE(fx.boxOwners.last(), s.dlg.get());
    }

    // Without vx.ini a launch stays refused, even once the executable is chosen.
    QVERIFY(QFile::remove(fx.path("vx.ini")));
    LauncherApp app;
    LauncherWindow dlg(app.session);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    chooseStandin(fx, dlg);
    app.session.setRomFolder(fx.romDir());
    dlg.button(ResId::Rescan)->click();
    QVERIFY(waitForRomScan(dlg));
    clickItem(*dlg.listBox(ResId::RomList), 0);
    fx.boxes.clear();
    dlg.button(ResId::Go)->click();
    QCOMPARE(fx.boxes,
             QStringList(
                 {box("Error", "You must select emulator executable file and a rom image first")}));
    QVERIFY(!fx.exists("vx.ini"));
}

void GoButtonTest::failuresAreShownAsErrors_data() {
    QTest::addColumn<bool>("configBlocked");
    // The part of the message that tells the user which file failed.
    QTest::addColumn<QString>("named");
    QTest::newRow("executable gone") << false << "gone/vx.exe";
    QTest::newRow("vx.ini not writable") << true << "vx.ini";
}

// After a start, a GO! that fails: the box says why, and the status line no
// longer names the game started before.
void GoButtonTest::failuresAreShownAsErrors() {
    QFETCH(bool, configBlocked);
    QFETCH(QString, named);
    UiFixture fx;
    const QString record = fx.standinRecord();
    StartedWindow s(fx);
    chooseStandin(fx, *s.dlg);
    clickItem(*s.dlg->listBox(ResId::RomList), 0);
    s.dlg->button(ResId::Go)->click();
    QVERIFY(waitForGo(*s.dlg));
    QVERIFY(waitForStandinRecord(record).found);
    QVERIFY(QFile::remove(record));
    QCOMPARE(s.dlg->text(ResId::StatusLine), QStringLiteral("Started 'one.jag'"));
    if (configBlocked) {
        // A directory in its place: the file cannot be replaced.
        QVERIFY(QFile::remove(fx.path("vx.ini")));
        QVERIFY(QDir().mkdir(fx.path("vx.ini")));
    } else {
        fx.write("gone/vx.exe", "");
        fx.chooserAnswers << fx.path("gone/vx.exe");
        s.dlg->button(ResId::ChooseExecutable)->click();
        QVERIFY(QDir(fx.path("gone")).removeRecursively());
    }
    fx.boxes.clear();
    pressGo(*s.dlg);

    QCOMPARE(fx.boxes.size(), 1);
    QVERIFY2(fx.boxes.first().startsWith("Error | "), qPrintable(fx.boxes.first()));
    QVERIFY2(fx.boxes.first().contains(QDir::toNativeSeparators(named)),
             qPrintable(fx.boxes.first()));
    QCOMPARE(fx.boxOwners.first(), s.dlg.get());
    QVERIFY(!waitForStandinRecord(record, 300).found);
    QVERIFY2(!s.dlg->text(ResId::StatusLine).startsWith("Started"),
             qPrintable(s.dlg->text(ResId::StatusLine)));
}

QTEST_MAIN(GoButtonTest)
#include "go_button_test.moc"
