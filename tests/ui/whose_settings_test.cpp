// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whose settings the window shows and GO! writes, across a restart, a failed
// GO!, a folder another program holds, a pick the filter hides, and files
// that other programs keep changing under the open window.

#include "ui_fixture.h"

#include "res/resource_ids.h"
#include "services/last_launch.h"
#include "standin.h"
#include "ui/layer/list_box.h"
#include "ui/layer/list_filter_field.h"
#include "ui/layer/selector.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleHints>
#include <QtTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <utime.h>
#endif

namespace {

QByteArray pickedText(const ListBox& roms) {
    return roms.pickedRow() >= 0 ? roms.text(roms.pickedRow()) : QByteArray();
}

} // namespace

class WhoseSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void gamePickedAtStartShowsItsProfile();
    void failedGoLeavesTheRecordToItsGame();
    void busyFolderKeepsTheGameHeld();
    void hiddenPickStaysTheGame();
    void sharedPicksEndAtGo();
    void romFolderOfTheGameStays();
    void switchesFollowValuesTakenIn();
    void profileMadeByAnotherLauncherIsShown_data();
    void profileMadeByAnotherLauncherIsShown();
    void fileChangesAreFollowed_data();
    void fileChangesAreFollowed();
    void endlessWritesAreFollowed();
    void goneRomIsNotTakenForALongerName();
    void profileUnreadableAtItsSelectionStaysUnwritten();
    void enterInTheFilterPlays_data();
    void enterInTheFilterPlays();
};

// GO! one; a pick for it saved when moving on; the emulator's own save. At
// the next start one is picked again showing both, and GO! writes both.
void WhoseSettingsTest::gamePickedAtStartShowsItsProfile() {
    UiFixture fx;
    const QString record = fx.standinRecord();
    {
        StartedWindow s(fx);
        chooseStandin(fx, *s.dlg);
        pickItem(*s.dlg->listBox(ResId::RomList), "one.jag");
        qputenv("VELK_STANDIN_SAVE", "sound_latency 10");
        QVERIFY(goAndRecord(*s.dlg, record).found);
        qunsetenv("VELK_STANDIN_SAVE");
        QTRY_COMPARE(currentText(*s.dlg->selector(ResId::Latency)), QByteArray("10\n"));
        pickItem(*s.dlg->selector(ResId::Width), "800\n");
        pickItem(*s.dlg->listBox(ResId::RomList), "two.jag");
        QCOMPARE(configValue(fx.read("VELKcfg/one.pti"), "width"), QByteArray("800"));
        s.dlg->reject();
    }
    // A hand edit of the profile after that GO! counts as well.
    fx.write("VELKcfg/one.pti", fx.read("VELKcfg/one.pti") + "height\t\t\t600\n");
    QCOMPARE(configValue(fx.read("vx.ini"), "width"), QByteArray("320"));
    fx.boxes.clear();

    LauncherApp app;
    LauncherWindow dlg(app.session);
    dlg.show();
    QVERIFY(waitForRomScan(dlg));
    QCOMPARE(pickedText(*dlg.listBox(ResId::RomList)), QByteArray("one.jag"));
    QCOMPARE(fx.boxes, QStringList());
    QCOMPARE(currentText(*dlg.selector(ResId::Width)), QByteArray("800\n"));
    QCOMPARE(currentText(*dlg.selector(ResId::Height)), QByteArray("600\n"));
    QCOMPARE(currentText(*dlg.selector(ResId::Latency)), QByteArray("10\n"));

    const StandinRecord started = goAndRecord(dlg, record);
    QVERIFY(started.found);
    for (const QByteArray& ini : {started.ini, fx.read("VELKcfg/one.pti")}) {
        QCOMPARE(configValue(ini, "width"), QByteArray("800"));
        QCOMPARE(configValue(ini, "height"), QByteArray("600"));
        QCOMPARE(configValue(ini, "sound_latency"), QByteArray("10"));
    }
}

// A GO! that could not write vx.ini leaves the record naming the game whose
// settings vx.ini holds: the next start does not take them for another's.
void WhoseSettingsTest::failedGoLeavesTheRecordToItsGame() {
    UiFixture fx;
    const QString record = fx.standinRecord();
    {
        StartedWindow s(fx);
        chooseStandin(fx, *s.dlg);
        pickItem(*s.dlg->listBox(ResId::RomList), "one.jag");
        QVERIFY(goAndRecord(*s.dlg, record).found);
        pickItem(*s.dlg->listBox(ResId::RomList), "two.jag");
        pickItem(*s.dlg->selector(ResId::Width), "800\n");
        QVERIFY(setWriteProtected(fx.path("vx.ini"), true));
        fx.boxes.clear();
        pressGo(*s.dlg);
        QVERIFY(setWriteProtected(fx.path("vx.ini"), false));
        // Windows answers a read-only file's write with "Access denied".
        QVERIFY2(fx.boxes.join('\n').contains("'vx.ini'") &&
                     fx.boxes.join('\n').contains("The emulator was not started."),
                 qPrintable(fx.boxes.join('\n')));
        // The status line no longer says a game was started.
        QVERIFY(!s.dlg->text(ResId::StatusLine).startsWith("Started"));
        s.dlg->reject();
    }
    QVERIFY(readLastLaunch().names(QDir::toNativeSeparators("VELKcfg/one.pti").toUtf8()));

    LauncherApp app;
    LauncherWindow dlg(app.session);
    dlg.show();
    QVERIFY(waitForRomScan(dlg));
    QCOMPARE(pickedText(*dlg.listBox(ResId::RomList)), QByteArray("one.jag"));
    QCOMPARE(currentText(*dlg.selector(ResId::Width)), QByteArray("320\n"));
    pickItem(*dlg.listBox(ResId::RomList), "two.jag");
    QCOMPARE(currentText(*dlg.selector(ResId::Width)), QByteArray("800\n"));
}

// Another program holds the folder past the wait: the selection is refused,
// the game held stays picked with its pick, and the box says so.
void WhoseSettingsTest::busyFolderKeepsTheGameHeld() {
#ifdef Q_OS_WIN
    QSKIP("the folder's lock is held by flock here");
#endif
    UiFixture fx;
    fx.write("VELKcfg/one.pti", profileWith(fx, "width 640\n"));
    fx.write("VELKcfg/two.pti", profileWith(fx, "width 320\nheight 240\n"));
    StartedWindow s(fx);
    ListBox* roms = s.dlg->listBox(ResId::RomList);
    pickItem(*roms, "one.jag");
    pickItem(*s.dlg->selector(ResId::Height), "600\n");
    QProcess holder;
    holder.setWorkingDirectory(fx.path());
    holder.start("flock", {"-o", ".", "-c", "echo held; exec sleep 8"});
    if (!holder.waitForStarted(5000))
        QSKIP("no flock program here");
    QVERIFY(holder.waitForReadyRead(10000));
    fx.boxes.clear();
    pickItem(*roms, "two.jag");
    holder.kill();
    holder.waitForFinished();

    QVERIFY2(fx.boxes.join('\n').contains("'two.jag' was not opened; the settings shown stay "
                                          "those of 'one.jag'."),
             qPrintable(fx.boxes.join('\n')));
    QCOMPARE(pickedText(*roms), QByteArray("one.jag"));
    QCOMPARE(currentText(*roms), QByteArray("one.jag"));
    QCOMPARE(currentText(*s.dlg->selector(ResId::Width)), QByteArray("640\n"));
    QCOMPARE(currentText(*s.dlg->selector(ResId::Height)), QByteArray("600\n"));
    // Once the folder is free, the pick goes with its game.
    pickItem(*roms, "two.jag");
    QCOMPARE(configValue(fx.read("VELKcfg/one.pti"), "height"), QByteArray("600"));
    QCOMPARE(configValue(fx.read("VELKcfg/two.pti"), "height"), QByteArray("240"));
    QCOMPARE(currentText(*s.dlg->selector(ResId::Height)), QByteArray("240\n"));
}

// While the filter hides the picked game it stays the game: a pick is its
// own, GO! starts it, and the status line names it.
void WhoseSettingsTest::hiddenPickStaysTheGame() {
    UiFixture fx;
    const QString record = fx.standinRecord();
    StartedWindow s(fx);
    chooseStandin(fx, *s.dlg);
    ListBox* roms = s.dlg->listBox(ResId::RomList);
    pickItem(*roms, "one.jag");
    QTest::keyClicks(s.dlg->romFilter(), QStringLiteral("two"));
    QTRY_VERIFY(!roms->isRowShown(0));
    QVERIFY2(s.dlg->text(ResId::StatusLine).endsWith("'one.jag' is picked, hidden by the filter"),
             qPrintable(s.dlg->text(ResId::StatusLine)));
    pickItem(*s.dlg->selector(ResId::Width), "800\n");

    const StandinRecord started = goAndRecord(*s.dlg, record);
    QVERIFY(started.found);
    QCOMPARE(started.arguments.first(), QStringLiteral("one.jag"));
    QCOMPARE(configValue(started.ini, "width"), QByteArray("800"));
    QCOMPARE(configValue(fx.read("VELKcfg/one.pti"), "width"), QByteArray("800"));
    QVERIFY(!fx.exists("VELKcfg/two.pti"));
}

// A pick made with no game selected reaches vx.ini at GO!, and is over then:
// a later game without a profile shows what the emulator saved since.
void WhoseSettingsTest::sharedPicksEndAtGo() {
    UiFixture fx;
    const QString record = fx.standinRecord();
    StartedWindow s(fx);
    chooseStandin(fx, *s.dlg);
    pickItem(*s.dlg->selector(ResId::Latency), "40\n");
    pickItem(*s.dlg->listBox(ResId::RomList), "one.jag");
    qputenv("VELK_STANDIN_SAVE", "sound_latency 10");
    const StandinRecord first = goAndRecord(*s.dlg, record);
    qunsetenv("VELK_STANDIN_SAVE");
    QVERIFY(first.found);
    QCOMPARE(configValue(first.ini, "sound_latency"), QByteArray("40"));
    QTRY_COMPARE(currentText(*s.dlg->selector(ResId::Latency)), QByteArray("10\n"));

    pickItem(*s.dlg->listBox(ResId::RomList), "two.jag");
    QCOMPARE(currentText(*s.dlg->selector(ResId::Latency)), QByteArray("10\n"));
    const StandinRecord second = goAndRecord(*s.dlg, record);
    QVERIFY(second.found);
    QCOMPARE(configValue(second.ini, "sound_latency"), QByteArray("10"));
}

// vx.ini naming another ROM folder while a game of the list is selected:
// the list, its pick and the folder field stay.
void WhoseSettingsTest::romFolderOfTheGameStays() {
    UiFixture fx;
    const QString record = fx.standinRecord();
    StartedWindow s(fx);
    chooseStandin(fx, *s.dlg);
    ListBox* roms = s.dlg->listBox(ResId::RomList);
    pickItem(*roms, "one.jag");
    QVERIFY(goAndRecord(*s.dlg, record).found);
    const QString field = s.dlg->text(ResId::RomDirField);
    QVERIFY(QDir().mkdir(fx.path("elsewhere")));
    fx.writeConfig("ROMpath " + QFile::encodeName(fx.path("elsewhere")) + "\nwidth 640\n");
    QTRY_COMPARE(currentText(*s.dlg->selector(ResId::Width)), QByteArray("640\n"));
    QVERIFY(!s.dlg->isScanningRoms());
    QCOMPARE(pickedText(*roms), QByteArray("one.jag"));
    QCOMPARE(s.dlg->text(ResId::RomDirField), field);
}

// A change that lands just before GO!, with no event handled in between:
// the switches follow the value GO! takes in, not the box shown a moment before.
void WhoseSettingsTest::switchesFollowValuesTakenIn() {
    UiFixture fx;
    const QString record = fx.standinRecord();
    StartedWindow s(fx);
    chooseStandin(fx, *s.dlg);
    pickItem(*s.dlg->listBox(ResId::RomList), "one.jag");
    QVERIFY(goAndRecord(*s.dlg, record).found);
    QVERIFY(s.dlg->isChecked(ResId::Sound));
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 10);
    QFile::remove(record);
    fx.writeConfig("sound 0\n");
    s.dlg->button(ResId::Go)->click();
    QVERIFY(waitForGo(*s.dlg));
    const StandinRecord started = waitForStandinRecord(record);
    QVERIFY(started.found);
    QCOMPARE(configValue(started.ini, "sound"), QByteArray("0"));
    QCOMPARE(started.arguments, QStringList{"one.jag"});
    QVERIFY(!s.dlg->isChecked(ResId::Sound));
}

void WhoseSettingsTest::profileMadeByAnotherLauncherIsShown_data() {
    QTest::addColumn<QByteArray>("game");
    QTest::newRow("first selection") << QByteArray("one");
    QTest::newRow("second selection") << QByteArray("two");
}

// The picked game's profile removed and made anew by another launcher: the
// profiles' folder is watched, after any selection.
void WhoseSettingsTest::profileMadeByAnotherLauncherIsShown() {
    QFETCH(QByteArray, game);
    UiFixture fx;
    StartedWindow s(fx);
    pickItem(*s.dlg->listBox(ResId::RomList), "one.jag");
    if (game == "two")
        pickItem(*s.dlg->listBox(ResId::RomList), "two.jag");
    const QString profile = fx.path("VELKcfg/" + game + ".pti");
    QVERIFY(QFile::remove(profile));
    QTest::qWait(100);
    fx.write("VELKcfg/" + game + ".pti", profileWith(fx, "width 640\n"));
    QTRY_COMPARE_WITH_TIMEOUT(currentText(*s.dlg->selector(ResId::Width)), QByteArray("640\n"),
                              3000);
}

void WhoseSettingsTest::fileChangesAreFollowed_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("vx.ini removed and made anew") << "remake";
    QTest::newRow("same size, old modification time put back") << "keep time";
}

void WhoseSettingsTest::fileChangesAreFollowed() {
    QFETCH(QString, how);
    UiFixture fx;
    StartedWindow s(fx, "width 320\n");
    const QString config = fx.path("vx.ini");
    if (how == "remake") {
        QVERIFY(QFile::remove(config));
        QTest::qWait(200);
        fx.writeConfig("width 640\n");
    } else {
#ifdef Q_OS_WIN
        QSKIP("the change time is the kernel's own on Linux and macOS");
#else
        struct stat before {};
        QVERIFY(::stat(QFile::encodeName(config).constData(), &before) == 0);
        QTest::qWait(100);
        fx.writeConfig("width 640\n");
        const struct utimbuf times = {before.st_atime, before.st_mtime};
        QVERIFY(::utime(QFile::encodeName(config).constData(), &times) == 0);
        struct stat after {};
        QVERIFY(::stat(QFile::encodeName(config).constData(), &after) == 0);
        QCOMPARE(after.st_size, before.st_size);
        QCOMPARE(after.st_mtime, before.st_mtime);
#endif
    }
    QTRY_COMPARE_WITH_TIMEOUT(currentText(*s.dlg->selector(ResId::Width)), QByteArray("640\n"),
                              3000);
}

// A program that keeps rewriting vx.ini is followed while it writes, not
// only once it stops.
void WhoseSettingsTest::endlessWritesAreFollowed() {
    UiFixture fx;
    StartedWindow s(fx);
    QElapsedTimer writing;
    writing.start();
    bool seen = false;
    for (int i = 0; writing.elapsed() < 2000 && !seen; ++i) {
        fx.writeConfig(i % 2 ? "width 640\n" : "width 800\n");
        QTest::qWait(5);
        seen = currentText(*s.dlg->selector(ResId::Width)) != "320\n";
    }
    QVERIFY2(seen, "nothing taken in while the writes went on");
}

// The picked image deleted, a longer name beginning with its name listed:
// the rescan picks nothing rather than that other game.
void WhoseSettingsTest::goneRomIsNotTakenForALongerName() {
    UiFixture fx;
    fx.addRoms({QStringLiteral("x.jag"), QStringLiteral("x.jag.zip")});
    StartedWindow s(fx);
    s.dlg->checkBox(ResId::IncludeZipped)->click();
    QVERIFY(waitForRomScan(*s.dlg));
    ListBox* roms = s.dlg->listBox(ResId::RomList);
    pickItem(*roms, "x.jag");
    QVERIFY(QFile::remove(fx.emulatorPath("roms/x.jag")));
    s.dlg->button(ResId::Rescan)->click();
    QVERIFY(waitForRomScan(*s.dlg));
    QVERIFY(itemsOf(*roms).contains("x.jag.zip"));
    QCOMPARE(pickedText(*roms), QByteArray());
}

// A profile that could not be read at its selection (saved as UTF-16) and
// mended by hand meanwhile: leaving the game does not write over the mend.
void WhoseSettingsTest::profileUnreadableAtItsSelectionStaysUnwritten() {
    UiFixture fx;
    fx.write("VELKcfg/one.pti", QByteArray("\xFF\xFEw\0i\0"));
    StartedWindow s(fx);
    pickItem(*s.dlg->listBox(ResId::RomList), "one.jag");
    QVERIFY2(fx.boxes.join('\n').contains("one.pti"), qPrintable(fx.boxes.join('\n')));
    const QByteArray mended = profileWith(fx, "width 640\n");
    fx.write("VELKcfg/one.pti", mended);
    QTest::qWait(200);
    pickItem(*s.dlg->selector(ResId::Width), "800\n");
    pickItem(*s.dlg->listBox(ResId::RomList), "two.jag");
    QCOMPARE(fx.read("VELKcfg/one.pti"), mended);
}

void WhoseSettingsTest::enterInTheFilterPlays_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("downs");
    QTest::addColumn<QString>("started");
    QTest::newRow("the one game shown") << "two" << 0 << "two.jag";
    QTest::newRow("the second of two shown") << "jag" << 1 << "two.jag";
    QTest::newRow("the first of two shown") << "jag" << 0 << "one.jag";
}

// Typed in the filter, Enter selects the current row shown, with its boxes,
// and starts it; Down moves to the next one first.
void WhoseSettingsTest::enterInTheFilterPlays() {
    QFETCH(QString, typed);
    QFETCH(int, downs);
    QFETCH(QString, started);
    UiFixture fx;
    const QString record = fx.standinRecord();
    StartedWindow s(fx);
    chooseStandin(fx, *s.dlg);
    ListBox* roms = s.dlg->listBox(ResId::RomList);
    s.dlg->romFilter()->setFocus();
    QTest::keyClicks(s.dlg->romFilter(), typed);
    QTRY_VERIFY(s.dlg->romFilter()->isFiltering() && !s.dlg->romFilter()->isSearching());
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(s.dlg->romFilter(), Qt::Key_Down);
    QCOMPARE(pickedText(*roms), QByteArray());
    fx.boxes.clear();
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 10);
    QTest::keyClick(s.dlg->romFilter(), Qt::Key_Return);
    QVERIFY(waitForGo(*s.dlg));
    const StandinRecord r = waitForStandinRecord(record);
    QVERIFY(r.found);
    QCOMPARE(r.arguments.first(), started);
    QCOMPARE(pickedText(*roms), started.toUtf8());
    QVERIFY2(fx.boxes.join('\n').contains("VELKcfg"), qPrintable(fx.boxes.join('\n')));
}

QTEST_MAIN(WhoseSettingsTest)
#include "whose_settings_test.moc"
