// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Settings changed on disk while the window is open (the emulator saving its
// own settings, a hand edit, a second window) survive the window's next GO!,
// and what the user set in the window still wins.

#include "ui_fixture.h"

#include "res/resource_ids.h"
#include "standin.h"
#include "ui/layer/list_box.h"
#include "ui/layer/selector.h"

#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <cstdio>

namespace {

// A save's last step: from takes to's place (where the system renames over
// no file, to goes first).
bool replaceBy(const QString& from, const QString& to) {
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    return QFile::remove(to) && QFile::rename(from, to);
}

} // namespace

class DiskChangesTest : public QObject {
    Q_OBJECT

private slots:
    void emulatorSavedSettingsSurviveNextGo();
    void handEditReachesGo_data();
    void handEditReachesGo();
    void twoWindowsKeepEachOthersChanges();
    void romDirectoryTakenInAtSelection();
    void openWindowFollowsTheFiles();
};

// The stand-in saves its settings on exit as an emulator does; the user picks
// another width in between. The second GO! keeps both.
void DiskChangesTest::emulatorSavedSettingsSurviveNextGo() {
    UiFixture fx;
    const QString record = fx.standinRecord();
    StartedWindow s(fx);
    chooseStandin(fx, *s.dlg);
    pickItem(*s.dlg->listBox(ResId::RomList), "one.jag");

    qputenv("VELK_STANDIN_SAVE", "joypad1_b K3;sound_latency 40;width 640;fullscreen 1");
    const StandinRecord first = goAndRecord(*s.dlg, record);
    qunsetenv("VELK_STANDIN_SAVE");
    QVERIFY(first.found);
    QCOMPARE(configValue(fx.read("vx.ini"), "joypad1_b"), QByteArray("K3"));
    pickItem(*s.dlg->selector(ResId::Width), "800\n");

    const StandinRecord second = goAndRecord(*s.dlg, record);
    QVERIFY(second.found);
    QCOMPARE(configValue(second.ini, "joypad1_b"), QByteArray("K3"));
    QCOMPARE(configValue(second.ini, "sound_latency"), QByteArray("40"));
    QCOMPARE(configValue(second.ini, "fullscreen"), QByteArray("1"));
    QCOMPARE(configValue(second.ini, "width"), QByteArray("800"));
    QCOMPARE(configValue(second.ini, "height"), QByteArray("240"));
    // The box shows the value taken in, and the switch follows it.
    QCOMPARE(second.arguments, QStringList({"one.jag", "-sound", "-fullscreen"}));
    QVERIFY(s.dlg->isChecked(ResId::Fullscreen));
    QCOMPARE(currentText(*s.dlg->selector(ResId::Latency)), QByteArray("40\n"));
    // The game's profile holds the same.
    QCOMPARE(fx.read("VELKcfg/one.pti"), second.ini);
    QCOMPARE(fx.boxes.filter("Error"), QStringList());
}

void DiskChangesTest::handEditReachesGo_data() {
    QTest::addColumn<bool>("afterSelection");
    QTest::addColumn<QByteArray>("profile"); // the game's profile before; none when empty
    QTest::addColumn<bool>("recorded");      // the last launch recorded was this game's
    QTest::addColumn<QByteArray>("width");   // what GO! writes
    QTest::addColumn<QByteArray>("height");
    QTest::newRow("before the selection")
        << false << QByteArray() << false << QByteArray("640") << QByteArray("480");
    QTest::newRow("after the selection")
        << true << QByteArray() << true << QByteArray("640") << QByteArray("480");
    // The value a game's profile brings wins over vx.ini's, whenever vx.ini
    // changed; the keys the profile does not name still take the edit.
    QTest::newRow("before the selection, with a profile")
        << false << QByteArray("width\t\t\t800\n") << false << QByteArray("800")
        << QByteArray("480");
    QTest::newRow("after the selection, with a profile")
        << true << QByteArray("width\t\t\t800\n") << true << QByteArray("800") << QByteArray("480");
    // With no launch recorded, what vx.ini holds may be a game's whose
    // record could not be written: it stays out of the game selected.
    QTest::newRow("after the selection, no launch recorded")
        << true << QByteArray() << false << QByteArray("320") << QByteArray("240");
}

// A hand edit of vx.ini reaches the selected game's GO! and the window, as
// long as it cannot be another game's settings.
void DiskChangesTest::handEditReachesGo() {
    QFETCH(bool, afterSelection);
    QFETCH(QByteArray, profile);
    QFETCH(bool, recorded);
    QFETCH(QByteArray, width);
    QFETCH(QByteArray, height);
    UiFixture fx;
    const QString record = fx.standinRecord();
    StartedWindow s(fx);
    chooseStandin(fx, *s.dlg);
    if (!profile.isEmpty())
        fx.write("VELKcfg/one.pti", profile);
    if (recorded)
        fx.write("VELKcfg/last-launch", "VELKcfg/one.pti");
    const auto edit = [&] { fx.writeConfig("width 640\nheight 480 by hand\njoypad1_a K3\n"); };
    if (!afterSelection)
        edit();
    pickItem(*s.dlg->listBox(ResId::RomList), "one.jag");
    if (afterSelection)
        edit();

    const StandinRecord started = goAndRecord(*s.dlg, record);
    QVERIFY(started.found);
    QCOMPARE(configValue(started.ini, "width"), width);
    QCOMPARE(configValue(started.ini, "height"), height);
    QCOMPARE(currentText(*s.dlg->selector(ResId::Width)), width + '\n');
    QCOMPARE(currentText(*s.dlg->selector(ResId::Height)), height + '\n');
}

// Two windows in one emulator folder on the same game: each GO! keeps what
// the other window changed and the user did not.
void DiskChangesTest::twoWindowsKeepEachOthersChanges() {
    UiFixture fx;
    const QString record = fx.standinRecord();
    StartedWindow a(fx);
    StartedWindow b(fx);
    for (StartedWindow* s : {&a, &b}) {
        chooseStandin(fx, *s->dlg);
        pickItem(*s->dlg->listBox(ResId::RomList), "one.jag");
    }

    pickItem(*a.dlg->selector(ResId::Width), "800\n");
    QVERIFY(goAndRecord(*a.dlg, record).found);
    pickItem(*b.dlg->selector(ResId::Latency), "40\n");
    const StandinRecord fromB = goAndRecord(*b.dlg, record);

    QVERIFY(fromB.found);
    QCOMPARE(configValue(fromB.ini, "width"), QByteArray("800"));
    QCOMPARE(configValue(fromB.ini, "sound_latency"), QByteArray("40"));
    QCOMPARE(fx.read("VELKcfg/one.pti"), fromB.ini);
    QCOMPARE(currentText(*b.dlg->selector(ResId::Width)), QByteArray("800\n"));

    // And back: A takes B's latency, selecting the game again or not.
    const StandinRecord fromA = goAndRecord(*a.dlg, record);
    QVERIFY(fromA.found);
    QCOMPARE(fromA.ini, fromB.ini);
}

// Another ROM directory in vx.ini reaches the window at the next selection:
// its field and the list show it, and the earlier pick no longer counts.
void DiskChangesTest::romDirectoryTakenInAtSelection() {
    UiFixture fx;
    const QString record = fx.standinRecord();
    StartedWindow s(fx);
    chooseStandin(fx, *s.dlg);
    fx.write("other/four.jag", "");
    const QByteArray other = QFile::encodeName(fx.path("other"));
    fx.writeConfig("ROMpath\t\t\t" + other + '\n');

    ListBox* roms = s.dlg->listBox(ResId::RomList);
    pickItem(*roms, "one.jag");
    QVERIFY(waitForRomScan(*s.dlg));
    QCOMPARE(itemsOf(*roms), QList<QByteArray>({"four.jag"}));
    QCOMPARE(s.dlg->text(ResId::RomDirField), QFile::decodeName(other));
    fx.boxes.clear();
    s.dlg->button(ResId::Go)->click();
    QCOMPARE(fx.boxes, QStringList({box("Error", "Must select rom image")}));

    pickItem(*roms, "four.jag");
    const StandinRecord started = goAndRecord(*s.dlg, record);
    QVERIFY(started.found);
    QCOMPARE(started.arguments, QStringList({"four.jag", "-sound"}));
    QCOMPARE(configValue(started.ini, "ROMpath"), other);
}

// The window open on a game the emulator has just run: what the emulator or
// an editor then writes to vx.ini (by a rename or in place) or to the game's
// profile shows in the controls at once, a burst of writes is taken in
// once, and a file that cannot be read then is told in the status line.
void DiskChangesTest::openWindowFollowsTheFiles() {
    UiFixture fx;
    const QString record = fx.standinRecord();
    StartedWindow s(fx);
    chooseStandin(fx, *s.dlg);
    pickItem(*s.dlg->listBox(ResId::RomList), "one.jag");
    QVERIFY(goAndRecord(*s.dlg, record).found);
    QVERIFY(s.dlg->isChecked(ResId::Sound));
    QSignalSpy takenIn(s.dlg.get(), &LauncherWindow::changesTakenIn);
    const auto settle = [&takenIn] {
        QTest::qWait(300);
        const int seen = int(takenIn.count());
        takenIn.clear();
        return seen;
    };
    settle();

    // The emulator's save at its exit, by a rename.
    fx.write("vx.ini.new", completeConfig(fx.romDir()) + "sound 0\n");
    QVERIFY(replaceBy(fx.path("vx.ini.new"), fx.path("vx.ini")));
    QTRY_VERIFY(!s.dlg->isChecked(ResId::Sound));
    settle();

    // An editor's saves in place, five in a row: one take-in.
    for (const QByteArray width : {"800", "640", "320", "800", "640"}) {
        QFile file(fx.path("vx.ini"));
        QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
        file.write(completeConfig(fx.romDir()) + "sound 0\nwidth " + width + '\n');
    }
    QCOMPARE(settle(), 1);
    QCOMPARE(currentText(*s.dlg->selector(ResId::Width)), QByteArray("640\n"));

    // The game's profile, replaced by another launcher.
    const QByteArray profile = fx.read("VELKcfg/one.pti");
    fx.write("VELKcfg/one.new", profile + "height 480\n");
    QVERIFY(replaceBy(fx.path("VELKcfg/one.new"), fx.path("VELKcfg/one.pti")));
    QTRY_COMPARE(currentText(*s.dlg->selector(ResId::Height)), QByteArray("480\n"));

    // GO! starts what the window shows.
    const StandinRecord started = goAndRecord(*s.dlg, record);
    QVERIFY(started.found);
    QCOMPARE(started.arguments, QStringList({"one.jag"}));
    QCOMPARE(configValue(started.ini, "width"), QByteArray("640"));
    QCOMPARE(configValue(started.ini, "height"), QByteArray("480"));
    settle();

    if (QFileInfo(QStringLiteral("/proc/self/mem")).isFile() &&
        QSysInfo::productType() != QLatin1String("windows")) {
        fx.boxes.clear();
        QVERIFY(QFile::remove(fx.path("vx.ini")));
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), fx.path("vx.ini")));
        QTRY_VERIFY(
            s.dlg->text(ResId::StatusLine).startsWith("'vx.ini' changed and cannot be read"));
        QCOMPARE(fx.boxes, QStringList());
    }
}

QTEST_MAIN(DiskChangesTest)
#include "disk_changes_test.moc"
