// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Picking a ROM in the list: its profile is announced, read over the
// settings when it exists, reflected in the selectors and check boxes, and
// written back at once.

#include "ui_fixture.h"

#include "core/emulator_ini.h"
#include "platform_expect.h"
#include "res/resource_ids.h"
#include "standin.h"
#include "ui/layer/list_box.h"
#include "ui/layer/selector.h"

#include <QAbstractButton>
#include <QDir>
#include <QPushButton>
#include <QThread>
#include <QtTest>

#include <cerrno>

namespace {

QString profileText(const QString& game) {
    return QStringLiteral("VELKcfg") + QDir::separator() + game + QStringLiteral(".pti");
}

// What writeEmulatorIni makes of the settings, to compare a written file with.
QByteArray written(const EmulatorSettings& settings, const UiFixture& fx) {
    if (!writeEmulatorIni(settings, fx.path("expected.ini")))
        return QByteArray();
    return fx.read("expected.ini");
}

// The threads of this process: a scan runs in one of its own, which ends
// once it has posted its result to the window.
int threadCount() {
#ifdef Q_OS_LINUX
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
#else
    return 0;
#endif
}

// Waits, without handling events, until no more threads run than before:
// the scans started since have ended and their results wait in the queue.
// Where the threads cannot be counted, a wait far beyond a small scan's.
bool scanThreadsEnded(int before) {
#ifdef Q_OS_LINUX
    for (int waited = 0; waited < 10000; waited += 5) {
        if (threadCount() <= before)
            return true;
        QThread::msleep(5);
    }
    return false;
#else
    Q_UNUSED(before);
    QThread::msleep(500);
    return true;
#endif
}

} // namespace

class RomSelectionTest : public QObject {
    Q_OBJECT

private slots:
    void firstPickWithoutProfileCreatesIt();
    void profileOverridesSettingsAndSetsBoxes();
    void unwritableProfileAnnouncesBothBoxesEveryTime();
    void otherButtonsAndCtrlClickLoadNothing();
    void rescanKeepsPickStillListed_data();
    void rescanKeepsPickStillListed();
};

void RomSelectionTest::firstPickWithoutProfileCreatesIt() {
    UiFixture fx;
    StartedWindow s(fx);
    ListBox* roms = s.dlg->listBox(ResId::RomList);
    Selector* latency = s.dlg->selector(ResId::Latency);
    latency->setFocus();
    QTest::keyClick(latency, Qt::Key_Up);
    QCOMPARE(s.app.settings.sound_latency.bytes(), QByteArray("40\n"));

    clickItem(*roms, 0); // one.jag
    const QString path = profileText("one");
    QCOMPARE(fx.boxes, QStringList({box("Loading game specific INI", path),
                                    box("No saved INI found", path)}));
    QCOMPARE(fx.boxOwners, QList<QWidget*>({s.dlg.get(), s.dlg.get()}));
    QCOMPARE(fx.read("VELKcfg/one.pti"), written(s.app.settings, fx));

    // The next visit finds the profile and reads the pick back.
    clickItem(*roms, 1); // two.jag
    latency->setFocus();
    QTest::keyClick(latency, Qt::Key_Down);
    QTest::keyClick(latency, Qt::Key_Down);
    QCOMPARE(s.app.settings.sound_latency.bytes(), QByteArray("10\n"));
    fx.boxes.clear();
    clickItem(*roms, 0);
    QCOMPARE(fx.boxes, QStringList({box("Loading game specific INI", path)}));
    QCOMPARE(s.app.settings.sound_latency.bytes(), QByteArray("40\n"));
    QCOMPARE(latency->currentRow(), 0);
}

void RomSelectionTest::profileOverridesSettingsAndSetsBoxes() {
    UiFixture fx;
    StartedWindow s(fx, "sound\t\t\t1\nwidth\t\t\t640\nsound_frequency\t\t44100\n");
    QVERIFY(s.dlg->isChecked(ResId::Sound));
    QVERIFY(!s.dlg->isChecked(ResId::Fullscreen));
    const Selector* width = s.dlg->selector(ResId::Width);
    QCOMPARE(width->currentRow(), 1); // 800, 640, 320
    fx.write("VELKcfg/two.pti", "ROMpath\t\t\t/elsewhere\nsound\t\t\t0\nfullscreen\t\t1\n"
                                "show_fps\t\t1\nsound_frequency\t\t22050\nwidth\t\t\t1024\n"
                                "joypad1_a\t\tX\nEepromPath\t\t/saves/two\n"
                                "BootromPath\t\t/boot/two.rom\n");

    clickItem(*s.dlg->listBox(ResId::RomList), 1); // two.jag

    QCOMPARE(fx.boxes, QStringList({box("Loading game specific INI", profileText("two"))}));
    QCOMPARE(s.app.settings.sound.bytes(), QByteArray("0\n"));
    QVERIFY(!s.dlg->isChecked(ResId::Sound)); // unchecked: the game has sound off
    QVERIFY(s.dlg->isChecked(ResId::Fullscreen));
    QVERIFY(s.dlg->isChecked(ResId::ShowFps));
    QCOMPARE(s.dlg->selector(ResId::Frequency)->currentRow(), 2); // 22050
    // No item for 1024: the selector keeps its pick, the setting the profile's value.
    QCOMPARE(width->currentRow(), 1);
    QCOMPARE(s.app.settings.width.bytes(), QByteArray("1024\n"));
    // The ROM directory shown and scanned stays, and is the one GO! writes:
    // the game was listed there.
    QCOMPARE(s.app.settings.ROMpath.bytes(), fx.romDir() + '\n');
    QCOMPARE(s.app.state.romDir.bytes(), fx.romDir());
    QCOMPARE(s.dlg->text(ResId::RomDirField), fx.path("roms"));
    // The EEPROM and boot ROM fields show the paths GO! will write, as the
    // profile holds them (a field shows a stored path unchanged everywhere).
    QCOMPARE(s.dlg->text(ResId::EepromField), QStringLiteral("/saves/two\n"));
    QCOMPARE(s.dlg->text(ResId::BootromField), QStringLiteral("/boot/two.rom\n"));
    // Written back whole: the keys it lacked are completed from the settings.
    const QByteArray profile = fx.read("VELKcfg/two.pti");
    QCOMPARE(profile, written(s.app.settings, fx));
    QVERIFY(profile.contains(withNativeLineEnds("joypad1_a\t\tX\n")));
    QVERIFY(profile.contains("sound_latency"));
}

void RomSelectionTest::unwritableProfileAnnouncesBothBoxesEveryTime() {
    UiFixture fx;
    StartedWindow s(fx);
    QVERIFY(QDir(fx.path("VELKcfg")).removeRecursively());
    ListBox* roms = s.dlg->listBox(ResId::RomList);
    const QString path = profileText("one");
    // The failed write is told too, with its reason.
    const QStringList all{
        box("Loading game specific INI", path), box("No saved INI found", path),
        box("Warning", "Cannot write '" + path + "': " + missingFolderReason() + ".")};

    clickItem(*roms, 0);
    clickItem(*roms, 1);
    clickItem(*roms, 0);

    QCOMPARE(fx.boxes.size(), 9);
    QCOMPARE(fx.boxes.mid(0, 3), all);
    QCOMPARE(fx.boxes.mid(6, 3), all);
    QVERIFY(!fx.exists("VELKcfg"));
}

void RomSelectionTest::otherButtonsAndCtrlClickLoadNothing() {
    UiFixture fx;
    StartedWindow s(fx);
    ListBox* roms = s.dlg->listBox(ResId::RomList);
    const auto centreOf = [roms](int row) {
        return roms->visualRect(roms->model()->index(row, 0)).center();
    };

    // A right or middle click on a ROM neither loads nor writes its profile.
    QTest::mouseClick(roms->viewport(), Qt::RightButton, {}, centreOf(0));
    QTest::mouseClick(roms->viewport(), Qt::MiddleButton, {}, centreOf(1));
    QVERIFY(fx.boxes.isEmpty());
    QVERIFY(!fx.exists("VELKcfg/one.pti"));
    QVERIFY(!fx.exists("VELKcfg/two.pti"));
    QCOMPARE(roms->currentRow(), -1);

    // Ctrl+click on the picked ROM keeps it picked and shown as selected, and
    // loads it again once no second click makes it a double-click.
    clickItem(*roms, 1);
    fx.boxes.clear();
    QTest::mouseClick(roms->viewport(), Qt::LeftButton, Qt::ControlModifier, centreOf(1));
    QCOMPARE(roms->currentRow(), 1);
    QCOMPARE(roms->anchorRow(), 1);
    QTRY_VERIFY(!fx.boxes.isEmpty());
    QCOMPARE(fx.boxes.first(), box("Loading game specific INI", profileText("two")));
}

void RomSelectionTest::rescanKeepsPickStillListed_data() {
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QByteArray>("rom"); // the pick
    QTest::newRow("include zipped roms")
        << QList<int>({ResId::IncludeZipped}) << QByteArray("two.jag");
    QTest::newRow("rescan") << QList<int>({ResId::Rescan}) << QByteArray("two.jag");
    QTest::newRow("rescan, the first row picked")
        << QList<int>({ResId::Rescan}) << QByteArray("one.jag");
    // The second scan drops the first, whose result is on its way already.
    QTest::newRow("two scans at once")
        << QList<int>({ResId::IncludeZipped, ResId::Rescan}) << QByteArray("two.jag");
}

// The game did not change: it stays picked, with no box, no profile read or
// written, and GO! starts it.
void RomSelectionTest::rescanKeepsPickStillListed() {
    QFETCH(QList<int>, clicks);
    QFETCH(QByteArray, rom);
    UiFixture fx;
    const QString record = fx.standinRecord();
    StartedWindow s(fx);
    chooseStandin(fx, *s.dlg);
    ListBox* roms = s.dlg->listBox(ResId::RomList);
    pickItem(*roms, rom);
    const QString profilePath = "VELKcfg/" + QString::fromLatin1(rom.chopped(4)) + ".pti";
    const QByteArray profile = fx.read(profilePath);
    QVERIFY(!profile.isEmpty());
    // A value the profile does not hold: a profile load would undo it.
    Selector* latency = s.dlg->selector(ResId::Latency);
    latency->setFocus();
    QTest::keyClick(latency, Qt::Key_Up);
    fx.boxes.clear();
    const int threadsBefore = threadCount();

    for (qsizetype i = 0; i < clicks.size(); ++i) {
        // Each later click comes once the scan before it has ended and
        // handed its result to the window, which has not yet seen it: a
        // result of a dropped scan must not arrive then.
        if (i > 0 && !scanThreadsEnded(threadsBefore))
            QFAIL("the first scan did not end");
        qobject_cast<QAbstractButton*>(s.dlg->control(clicks[i]))->click();
    }
    QVERIFY(waitForRomScan(*s.dlg));

    QCOMPARE(roms->anchorRow(), roms->currentRow());
    QCOMPARE(roms->text(roms->anchorRow()), rom);
    QCOMPARE(fx.boxes, QStringList());
    QCOMPARE(fx.read(profilePath), profile);
    QCOMPARE(s.app.settings.sound_latency.bytes(), QByteArray("40\n"));
    s.dlg->button(ResId::Go)->click();
    QVERIFY(waitForGo(*s.dlg));
    const StandinRecord started = waitForStandinRecord(record);
    QVERIFY(started.found);
    QCOMPARE(started.arguments.value(0), QString::fromLatin1(rom));
}

QTEST_MAIN(RomSelectionTest)
#include "rom_selection_test.moc"
