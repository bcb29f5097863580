// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up sequence of the main window: boxes in their order, then what
// the check boxes, fields, ROM list, status line and selectors show.

#include "modal_watch.h"
#include "platform_expect.h"
#include "platform_files.h"
#include "ui_fixture.h"

#include "res/resource_ids.h"
#include "services/location_store.h"
#include "ui/launcher_app.h"
#include "ui/launcher_window.h"
#include "ui/layer/list_box.h"
#include "ui/layer/selector.h"

#include <QApplication>
#include <QPushButton>
#include <QSysInfo>
#include <QtTest>

namespace {

// Box texts are compared whole, title and body, so the line break and the dots count. This one
// needs VELKcfg to be absent, and it comes before the other boxes of a start.
const QString kNotice = box(QStringLiteral("NOTICE"),
                            QStringLiteral("Settings directory 'VELKcfg' not found...\nIt will be "
                                           "created."));
// The reason in brackets belongs to the text: a vx.ini that exists but is of the wrong kind brings
// the same sentence with another reason.
const QString kNoConfig = box(QStringLiteral("Warning"),
                              QStringLiteral("Can't open 'vx.ini'... (No such file or directory)"));

// The order is that in which a start without the list files warns. It also serves as a table:
// missingListFileWarnsAndLeavesItsSelectorEmpty picks one entry by its index, so reordering the
// entries means changing the numbers in its rows too.
QStringList listWarnings() {
    return {
        box("Warning", "Unable to open sample frequency list\n 'frequencys.lst'"),
        box("Warning", "Unable to open sound buffer size list\n 'snd_buffer_sizes.lst'"),
        box("Warning", "Unable to open sound latencys list\n 'snd_latencys.lst'"),
        box("Warning", "Unable to open resolutionw list\n 'resolutionw.lst'"),
        box("Warning", "Unable to open resolutionh list\n 'resolutionh.lst'"),
    };
}

// The ids of the checked boxes among the six of the main window.
QList<int> checkedBoxes(const LauncherWindow& dlg) {
    // The ids come out in the order of this loop, not in the order of a caller's list, and QList
    // compares by position. An expected list has to name Sound before Fullscreen, and
    // SettingsPerGame last.
    QList<int> checked;
    for (int id : {ResId::Sound, ResId::Dsp, ResId::Fullscreen, ResId::ShowFps,
                   ResId::BootFromBootrom, ResId::SettingsPerGame}) {
        if (dlg.isChecked(id))
            checked << id;
    }
    return checked;
}

} // namespace

// Each test lays out its folder first, then builds LauncherApp and LauncherWindow, since the
// start-up runs while these are constructed and fx.boxes already holds its boxes afterwards. What
// the fixture leaves out decides the boxes: makeSettingsFolder() spares the notice,
// writeOptionLists() the five list warnings, and a stored location the box about a missing
// emulator. A test that omits one of these has to expect its box. The fixture is declared first so
// that it outlives the window and the application state.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void firstStartCreatesSettingsDirectoryAfterNotice();
    void startWithoutConfigUsesDefaults();
    // Qt Test calls the slot ending in _data once to build the rows, then the slot of the same
    // name without the ending once for each row.
    void romPathWithOrWithoutNewline_data();
    void romPathWithOrWithoutNewline();
    void configValuesSetCheckBoxesAndFields();
    void missingListFileWarnsAndLeavesItsSelectorEmpty_data();
    void missingListFileWarnsAndLeavesItsSelectorEmpty();
    void selectorsListReversedWithStoredValuePicked();
    void unreadableListWarnsWithItsReason();
    void secondStartKeepsFirstBackupAndShowsNoNotice();
    void configOfWrongKindIsNeitherWaitedOnNorCopied_data();
    void configOfWrongKindIsNeitherWaitedOnNorCopied();
    void backupThatCannotBeMadeIsTold_data();
    void backupThatCannotBeMadeIsTold();
    void settingsFileInPlaceOfDirectoryCountsAsPresent();
    void storedLocationShowsWithoutBox();
    void focusStartsOnGo();
    void storeThatCannotBeReadIsAnError();
    void runWindowRunsUntilCancel();
    void firstStartInEmulatorFolderTakesItsEmulator_data();
    void firstStartInEmulatorFolderTakesItsEmulator();
};

void StartupTest::firstStartCreatesSettingsDirectoryAfterNotice() {
    UiFixture fx;
    fx.writeConfig();
    fx.writeOptionLists();
    LauncherApp app;
    LauncherWindow dlg(app.session);

    QCOMPARE(fx.boxes, QStringList({kNotice, noStoredEmulatorBox(fx)}));
    // Both boxes name the main window as their owner, although they appear while its constructor
    // is still running.
    QCOMPARE(fx.boxOwners, QList<QWidget*>({&dlg, &dlg}));
    QVERIFY(QFileInfo(fx.path("VELKcfg")).isDir());
    // The backup is made by this same start, so it holds vx.ini as the user had it before the
    // launcher's first run.
    QCOMPARE(fx.read("vx.ini.BAK"), fx.read("vx.ini"));
    QCOMPARE(dlg.text(ResId::ExePathField), QString());
    QVERIFY(app.state.configRead);
}

void StartupTest::startWithoutConfigUsesDefaults() {
    UiFixture fx;
    // The stored emulator is kept without vx.ini: GO! knows it.
    QVERIFY(saveEmulatorLocation("/opt/vx/vx.exe").ok());
    // A ROM lies on the disk, but without vx.ini no ROMpath leads to it. This makes the empty ROM
    // list below a real check rather than the result of an empty folder.
    fx.addRoms({"a.jag"});
    LauncherApp app;
    LauncherWindow dlg(app.session);

    // The sequence goes on after the failed vx.ini: the notice, the config warning, then one
    // warning for each list. No emulator box is among them, because a location is stored.
    QCOMPARE(fx.boxes, QStringList({kNotice, kNoConfig}) + listWarnings());
    QVERIFY(!fx.exists("vx.ini.BAK"));
    // These are the values used when there is no vx.ini at all; Dsp and BootFromBootrom start off.
    // A vx.ini that merely lacks a line is another case: there a missing show_fps reads as 0.
    QCOMPARE(checkedBoxes(dlg),
             QList<int>({ResId::Sound, ResId::Fullscreen, ResId::ShowFps, ResId::SettingsPerGame}));
    QCOMPARE(dlg.text(ResId::ExePathField), QStringLiteral("/opt/vx/vx.exe"));
    for (int id : {ResId::RomDirField, ResId::EepromField, ResId::BootromField, ResId::StatusLine})
        QCOMPARE(dlg.text(id), QString());
    QCOMPARE(dlg.listBox(ResId::RomList)->count(), 0);
    for (int id :
         {ResId::Frequency, ResId::BufferSize, ResId::Latency, ResId::Width, ResId::Height})
        QCOMPARE(dlg.selector(id)->count(), 0);
    QCOMPARE(app.state.exePath.bytes(), QByteArray("/opt/vx/vx.exe"));
    QVERIFY(!app.state.configRead);
}

void StartupTest::romPathWithOrWithoutNewline_data() {
    QTest::addColumn<QByteArray>("terminator");
    QTest::newRow("newline") << QByteArray("\n");
    QTest::newRow("last line without newline") << QByteArray();
}

void StartupTest::romPathWithOrWithoutNewline() {
    QFETCH(QByteArray, terminator);
    UiFixture fx;
    fx.makeSettingsFolder();
    fx.writeOptionLists();
    // The names probe the scan's filter and order. beta.JAG must be taken despite its capitals,
    // the .zip and .txt files left out, and Zeta.jag must come last, where a plain byte order
    // would put its capital Z first.
    fx.addRoms({"Zeta.jag", "alpha.jag", "beta.JAG", "skip.zip", "notes.txt"});
    // ROMpath is the last line, so an empty terminator ends the file right after the path. Both
    // rows must give the same directory, with no line end left on it.
    fx.write("vx.ini", "sound\t\t\t1\nROMpath\t\t\t" + fx.romDir() + terminator);
    LauncherApp app;
    LauncherWindow dlg(app.session);
    // The scan may still be going on when the constructor returns, so the list and the status line
    // are compared only after it has ended.
    QVERIFY(waitForRomScan(dlg));

    QCOMPARE(fx.boxes, QStringList({noStoredEmulatorBox(fx)}));
    QCOMPARE(app.state.romDir.bytes(), fx.romDir());
    QCOMPARE(dlg.text(ResId::RomDirField), fx.path("roms"));
    QCOMPARE(itemsOf(*dlg.listBox(ResId::RomList)),
             QList<QByteArray>({"alpha.jag", "beta.JAG", "Zeta.jag"}));
    QCOMPARE(dlg.text(ResId::StatusLine), QStringLiteral("Found 3 ROMS"));
    // Filling the list picks no ROM: -1 stands for no row.
    QCOMPARE(dlg.listBox(ResId::RomList)->anchorRow(), -1);
}

void StartupTest::configValuesSetCheckBoxesAndFields() {
    UiFixture fx;
    fx.makeSettingsFolder();
    fx.writeOptionLists();
    // show_fps is missing: its empty value reads as 0.
    fx.write("vx.ini", "EepromPath\t\t/e/eeprom\nBootromPath\t\t/b/jagboot.rom\nsound\t\t\t0\n"
                       "fullscreen\t\t1\nboot_from_bootrom\t1\n");
    LauncherApp app;
    LauncherWindow dlg(app.session);

    // SettingsPerGame is checked although this vx.ini has no line for it, while Dsp, missing as
    // well, stays off.
    QCOMPARE(checkedBoxes(dlg),
             QList<int>({ResId::Fullscreen, ResId::BootFromBootrom, ResId::SettingsPerGame}));
    // Unlike ROMpath, these two values keep the newline that ended their line in vx.ini, and the
    // fields hand it back.
    QCOMPARE(dlg.text(ResId::EepromField), QStringLiteral("/e/eeprom\n"));
    QCOMPARE(dlg.text(ResId::BootromField), QStringLiteral("/b/jagboot.rom\n"));
    // Without ROMpath the ROM directory is empty.
    QCOMPARE(dlg.text(ResId::RomDirField), QString());
    QVERIFY(app.state.romDir.isEmpty());
}

void StartupTest::missingListFileWarnsAndLeavesItsSelectorEmpty_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("selector");
    // An index into listWarnings(), from 0 for the frequencies to 4 for the heights.
    QTest::addColumn<int>("warning");
    QTest::newRow("frequencys") << "frequencys.lst" << ResId::Frequency << 0;
    QTest::newRow("snd_buffer_sizes") << "snd_buffer_sizes.lst" << ResId::BufferSize << 1;
    QTest::newRow("snd_latencys") << "snd_latencys.lst" << ResId::Latency << 2;
    QTest::newRow("resolutionw") << "resolutionw.lst" << ResId::Width << 3;
    QTest::newRow("resolutionh") << "resolutionh.lst" << ResId::Height << 4;
}

void StartupTest::missingListFileWarnsAndLeavesItsSelectorEmpty() {
    QFETCH(QString, file);
    QFETCH(int, selector);
    QFETCH(int, warning);
    UiFixture fx;
    fx.makeSettingsFolder();
    fx.writeConfig("width\t\t\t640\n");
    fx.writeOptionLists();
    // Removed after writeOptionLists() has made all five, so exactly one list is missing in each
    // row.
    QVERIFY(QFile::remove(fx.path(file)));
    LauncherApp app;
    LauncherWindow dlg(app.session);

    QCOMPARE(fx.boxes, QStringList({noStoredEmulatorBox(fx), listWarnings().at(warning)}));
    // Only the selector of the missing file is empty; the other four still get their 3 entries, so
    // one failed list does not stop those after it.
    for (int id :
         {ResId::Frequency, ResId::BufferSize, ResId::Latency, ResId::Width, ResId::Height})
        QCOMPARE(dlg.selector(id)->count(), id == selector ? 0 : 3);
    // A failed list leaves the stored value alone.
    QCOMPARE(app.settings.width.bytes(), QByteArray("640\n"));
}

void StartupTest::selectorsListReversedWithStoredValuePicked() {
    UiFixture fx;
    fx.makeSettingsFolder();
    // No width line: that value stays empty.
    fx.write("vx.ini", "sound_frequency\t\t44100\nheight\t\t\t999\n");
    fx.writeOptionLists();
    LauncherApp app;
    LauncherWindow dlg(app.session);

    const Selector* frequency = dlg.selector(ResId::Frequency);
    QCOMPARE(itemsOf(*frequency), QList<QByteArray>({"48000\n", "44100\n", "22050\n"}));
    // Entries and stored values both keep their line end, so the match is on equal bytes: the
    // stored "44100\n" equals the second of the three entries, which is row 1.
    QCOMPARE(frequency->currentRow(), 1);
    // No match, or nothing stored: nothing selected, and the value is kept.
    QCOMPARE(dlg.selector(ResId::Height)->currentRow(), -1);
    QCOMPARE(dlg.selector(ResId::Width)->currentRow(), -1);
    QCOMPARE(app.settings.height.bytes(), QByteArray("999\n"));
}

// A list whose read fails (here with EIO: reading /proc/self/mem from its
// start does) warns as a missing one does, with the reason, and fills nothing.
void StartupTest::unreadableListWarnsWithItsReason() {
    // Under wine the Linux file would be seen too, and read without a fault.
    if (!QFileInfo(QStringLiteral("/proc/self/mem")).isFile() ||
        QSysInfo::productType() == QLatin1String("windows"))
        QSKIP("no /proc/self/mem to fail a read here");
    UiFixture fx;
    fx.makeSettingsFolder();
    fx.writeConfig("width\t\t\t640\n");
    fx.writeOptionLists();
    // The name must be free first, as QFile::link() does not replace an existing file.
    QVERIFY(QFile::remove(fx.path("resolutionw.lst")));
    QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), fx.path("resolutionw.lst")));
    LauncherApp app;
    LauncherWindow dlg(app.session);

    // The reason in brackets sets this apart from a missing list, whose warning has none. The
    // other four lists load and add no box.
    QCOMPARE(fx.boxes, QStringList({noStoredEmulatorBox(fx),
                                    box("Warning", "Unable to open resolutionw list\n "
                                                   "'resolutionw.lst' (Input/output error)")}));
    QCOMPARE(dlg.selector(ResId::Width)->count(), 0);
    QCOMPARE(app.settings.width.bytes(), QByteArray("640\n"));
}

void StartupTest::secondStartKeepsFirstBackupAndShowsNoNotice() {
    UiFixture fx;
    fx.writeConfig("sound\t\t\t1\n");
    fx.writeOptionLists();
    const QByteArray first = fx.read("vx.ini");
    {
        // The inner scope ends the first start completely before vx.ini changes. That start
        // creates VELKcfg and the backup, which is why this test does not call
        // makeSettingsFolder().
        LauncherApp app;
        LauncherWindow dlg(app.session);
    }
    // The content now differs from the first, so a second backup written over the old one would
    // show in the last comparison.
    fx.writeConfig("sound\t\t\t0\n");
    // Drops the boxes of the first start, the notice among them, so that the list below holds
    // those of the second alone.
    fx.boxes.clear();
    LauncherApp app;
    LauncherWindow dlg(app.session);

    QCOMPARE(fx.boxes, QStringList({noStoredEmulatorBox(fx)}));
    QCOMPARE(fx.read("vx.ini.BAK"), first);
}

void StartupTest::configOfWrongKindIsNeitherWaitedOnNorCopied_data() {
    QTest::addColumn<QByteArray>("kind"); // as makeNonRegularFile() takes it
    QTest::newRow("FIFO") << QByteArray("fifo");
    QTest::newRow("character device") << QByteArray("device");
}

// A FIFO at vx.ini would hold the start for ever, a device would be copied as
// an empty backup that no later start replaces: the start refuses either as
// it refuses an unreadable vx.ini, and makes no backup.
void StartupTest::configOfWrongKindIsNeitherWaitedOnNorCopied() {
    QFETCH(QByteArray, kind);
    UiFixture fx;
    fx.makeSettingsFolder();
    fx.writeOptionLists();
    if (!makeNonRegularFile(fx.path("vx.ini"), kind))
        QSKIP("no such file here");
    LauncherApp app;
    LauncherWindow dlg(app.session);

    // This is the only box. No location is stored either, yet the box about the missing emulator,
    // which comes with a readable vx.ini, does not follow here.
    QCOMPARE(fx.boxes, QStringList({box("Warning", "Can't open 'vx.ini'... (it is not a regular "
                                                   "file)")}));
    QVERIFY(!fx.exists("vx.ini.BAK"));
    // Whatever stood at the name is still no regular file: the start has not put a fresh vx.ini in
    // its place.
    QVERIFY(!QFileInfo(fx.path("vx.ini")).isFile());
}

void StartupTest::backupThatCannotBeMadeIsTold_data() {
    QTest::addColumn<QByteArray>(
        "backup"); // what stands at vx.ini.BAK, as makeNonRegularFile() takes it
    // Each padding line is 64 bytes long, so 40000 of them make 2,560,000 bytes, well over the
    // limit of 1 MiB (1,048,576 bytes).
    QTest::addColumn<int>("extraLines"); // comment lines padding vx.ini
    QTest::addColumn<QString>("reason");
    QTest::newRow("FIFO at the backup's name")
        << QByteArray("fifo") << 0 << QStringLiteral("it is not a regular file");
    QTest::newRow("folder at the backup's name")
        << QByteArray("folder") << 0 << QStringLiteral("it is not a regular file");
    // Copied whole it would cost its size in memory: a settings file is never that large.
    QTest::newRow("vx.ini far larger than any settings file")
        << QByteArray() << 40000
        << QStringLiteral("it is larger than 1 MiB, far more than any settings file holds");
}

// Nothing at the name is written over, and the reason goes to the user.
void StartupTest::backupThatCannotBeMadeIsTold() {
    QFETCH(QByteArray, backup);
    QFETCH(int, extraLines);
    QFETCH(QString, reason);
    UiFixture fx;
    fx.makeSettingsFolder();
    fx.writeOptionLists();
    // With a location stored, the box about a missing emulator stays away and the failed backup is
    // the only one to expect.
    fx.storeLocation(QStringLiteral("/opt/vx/vx.exe"));
    QByteArray padding;
    for (int i = 0; i < extraLines; ++i)
        padding += "; a comment line to make the file larger than any settings file\n";
    fx.writeConfig(padding);
    // An empty backup takes neither branch: nothing stands at the name, and the size of vx.ini
    // alone has to prevent the copy.
    if (backup == "folder")
        QVERIFY(QDir().mkpath(fx.path("vx.ini.BAK")));
    else if (!backup.isEmpty() && !makeNonRegularFile(fx.path("vx.ini.BAK"), backup))
        QSKIP("no such file here");
    LauncherApp app;
    LauncherWindow dlg(app.session);

    QCOMPARE(fx.boxes.size(), 1);
    QVERIFY2(fx.boxes.first().contains("Cannot copy 'vx.ini' to 'vx.ini.BAK': " + reason + '.'),
             qPrintable(fx.boxes.first()));
    // Holds for all rows: the FIFO and the folder are still what they were, and for the large
    // vx.ini no file was begun, since isFile() is false for a missing name too.
    QVERIFY(!QFileInfo(fx.path("vx.ini.BAK")).isFile());
    // The failed backup does not end the start; vx.ini is read all the same.
    QVERIFY(app.state.configRead);
}

void StartupTest::settingsFileInPlaceOfDirectoryCountsAsPresent() {
    UiFixture fx;
    // The name alone counts. A plain file called VELKcfg brings no notice and is not replaced by a
    // directory.
    fx.write("VELKcfg", "not a directory");
    fx.writeConfig();
    fx.writeOptionLists();
    LauncherApp app;
    LauncherWindow dlg(app.session);

    QCOMPARE(fx.boxes, QStringList({noStoredEmulatorBox(fx)}));
    QVERIFY(QFileInfo(fx.path("VELKcfg")).isFile());
}

void StartupTest::storedLocationShowsWithoutBox() {
    UiFixture fx;
    fx.makeSettingsFolder();
    fx.writeConfig();
    fx.writeOptionLists();
    QVERIFY(saveEmulatorLocation("/opt/vx/vx.exe").ok());
    LauncherApp app;
    LauncherWindow dlg(app.session);

    // The test puts no program at the stored path, and the start shows the path without a word
    // about that.
    QCOMPARE(fx.boxes, QStringList());
    QCOMPARE(dlg.text(ResId::ExePathField), QStringLiteral("/opt/vx/vx.exe"));
    QCOMPARE(app.state.exePath.bytes(), QByteArray("/opt/vx/vx.exe"));
}

void StartupTest::focusStartsOnGo() {
    UiFixture fx;
    fx.makeSettingsFolder();
    fx.writeConfig();
    fx.writeOptionLists();
    LauncherApp app;
    LauncherWindow dlg(app.session);
    dlg.show();
    // QApplication::focusWidget() gives the focus of the active window only, so the comparison has
    // to wait until this window is active.
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QCOMPARE(QApplication::focusWidget(), dlg.button(ResId::Go));
}

void StartupTest::runWindowRunsUntilCancel() {
    UiFixture fx;
    fx.makeSettingsFolder();
    fx.writeConfig();
    fx.writeOptionLists();
    bool sawWindow = false;
    // Set up before runWindow(), which does not return until the window is closed; nothing after
    // that call could press Cancel.
    whenModalOpens([&](QWidget* modal) {
        auto* dlg = qobject_cast<LauncherWindow*>(modal);
        if (!dlg)
            return closeModal(modal);
        // The result is kept and checked after the run. A failing QVERIFY here would leave the
        // callback before Cancel is clicked, and the window would stay open.
        sawWindow = dlg->isVisible() && dlg->windowTitle() == "Galedrift Front-End";
        dlg->button(ResId::Cancel)->click();
    });
    LauncherApp app;
    app.runWindow();
    QVERIFY(sawWindow);
    QCOMPARE(fx.boxes, QStringList({noStoredEmulatorBox(fx)}));
}

void StartupTest::storeThatCannotBeReadIsAnError() {
    UiFixture fx;
    fx.makeSettingsFolder();
    fx.writeConfig();
    fx.writeOptionLists();
    // A folder in the store's place: there is a store, and it cannot be read.
    QVERIFY(QDir().mkpath(fx.path("config/VELK/VELK.conf")));
    LauncherApp app;
    LauncherWindow dlg(app.session);
    // Passing true asks for the box of a store that is there but unreadable, not the one for a
    // store with no entry yet.
    QCOMPARE(fx.boxes, QStringList({noStoredEmulatorBox(fx, true)}));
}

// Started in the emulator's own folder with nothing stored, the launcher
// takes the emulator it finds beside vx.ini, as the first start from
// elsewhere does, and says nothing; without one there, it says as before
// that none is known.
void StartupTest::firstStartInEmulatorFolderTakesItsEmulator_data() {
    QTest::addColumn<QStringList>("files"); // "vx" made executable, others plain files
    QTest::addColumn<QString>("taken");     // the emulator taken, "" for none
    QTest::addColumn<bool>("storeBlocked");

    // Asked while the test runs. The rows in question turn on the execute permission of a file
    // named vx, so they are added only away from Windows.
    const bool windows = QSysInfo::productType() == QLatin1String("windows");
    QTest::newRow("vx.exe") << QStringList{"vx.exe"} << "vx.exe" << false;
    QTest::newRow("neither") << QStringList() << "" << false;
    QTest::newRow("store cannot be written") << QStringList{"vx.exe"} << "vx.exe" << true;
    if (!windows) {
        QTest::newRow("vx") << QStringList{"vx"} << "vx" << false;
        // With both files present the native vx wins over vx.exe.
        QTest::newRow("vx before vx.exe") << QStringList{"vx", "vx.exe"} << "vx" << false;
        // A file called vx that is no program is not the emulator.
        QTest::newRow("vx not executable") << QStringList{"vx-plain"} << "" << false;
    }
}

void StartupTest::firstStartInEmulatorFolderTakesItsEmulator() {
    QFETCH(QStringList, files);
    QFETCH(QString, taken);
    QFETCH(bool, storeBlocked);
    UiFixture fx;
    fx.makeSettingsFolder();
    fx.writeConfig();
    fx.writeOptionLists();
    for (const QString& file : files) {
        // "vx-plain" is only a mark in the rows: the file is written as vx but misses the
        // permission change below, which tests for the unmapped name.
        const QString name = file == "vx-plain" ? QStringLiteral("vx") : file;
        fx.write(name, "program");
        if (file == "vx")
            QVERIFY(QFile::setPermissions(fx.path(name),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    if (storeBlocked)
        fx.blockLocationStore();
    LauncherApp app;
    LauncherWindow dlg(app.session);

    // Empty stands for no emulator taken, and the field and the state must both agree with it.
    const QString expectedPath = taken.isEmpty() ? QString() : nativePath(fx.path(taken));
    QCOMPARE(dlg.text(ResId::ExePathField), expectedPath);
    QCOMPARE(QFile::decodeName(app.state.exePath.bytes()), expectedPath);
    if (taken.isEmpty()) {
        QCOMPARE(fx.boxes, QStringList({noStoredEmulatorBox(fx)}));
        // Finding nothing must also leave nothing behind: the start has not created a store.
        QCOMPARE(readEmulatorLocation().outcome, LocationReadOutcome::StoreMissing);
    } else if (storeBlocked) {
        // Used for this run, and the user is told it is not remembered.
        QCOMPARE(fx.boxes, QStringList({box("ERROR", locationNotSavedMessage(IoResult::failure(
                                                         blockedStoreReason())))}));
    } else {
        QCOMPARE(fx.boxes, QStringList());
        // Read back through the store itself, which shows that the path was saved and not just
        // used for this run.
        const LocationRead stored = readEmulatorLocation();
        QCOMPARE(stored.outcome, LocationReadOutcome::Found);
        QCOMPARE(QFile::decodeName(stored.path), expectedPath);
    }
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
