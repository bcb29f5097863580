// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's handlers: the four choosers, rescanning, the selectors,
// the About box, the controller window's button and ending the window.

#include "modal_watch.h"
#include "ui_fixture.h"

#include "platform_expect.h"
#include "res/resource_ids.h"
#include "services/location_store.h"
#include "ui/about_box.h"
#include "ui/controller_window.h"
#include "ui/launcher_app.h"
#include "ui/launcher_window.h"
#include "ui/layer/list_box.h"
#include "ui/layer/list_filter_field.h"
#include "ui/layer/selector.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSysInfo>
#include <QtTest>

// Works the launcher's main window as a user would, by clicks and keys on its controls, and checks
// what its fields, lists, settings and files hold afterwards. Nearly every test makes a UiFixture,
// which has the files and records choosers and message boxes, and then a StartedWindow over it,
// with the window and its application. Chooser answers are queued before the button is pressed,
// and what follows later, such as a request or a ROM scan, is waited for before it is checked. A
// slot ending in _data gives the rows of the test named without that ending.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void choosersAnswered_data();
    void choosersAnswered();
    void choosersOpenWhereTheirFieldPoints_data();
    void choosersOpenWhereTheirFieldPoints();
    void choosersCancelledChangeNothing_data();
    void choosersCancelledChangeNothing();
    void pathsVxIniCannotHoldAreRefused_data();
    void pathsVxIniCannotHoldAreRefused();
    void chosenExecutableIsStoredForTheNextStart();
    void executableThatCannotBeStoredIsReported();
    void newRomDirectoryRefillsListAndDropsPick();
    void includeZippedAndRescanListAgain();
    void includeZippedClearsRescan();
    void unlistableRomFolderIsTold_data();
    void unlistableRomFolderIsTold();
    void selectorPickStoresItemWithNewline_data();
    void selectorPickStoresItemWithNewline();
    void overLongPickPreselectedAtStartAndProfileLoad();
    void endsOnCancelEscapeAndCloseWithoutWriting_data();
    void endsOnCancelEscapeAndCloseWithoutWriting();
    void enterPressesGo();
    void aboutButtonOpensAboutBox();
    void configureControllersOpensControllerWindow();
};

void MainWindowTest::choosersAnswered_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<int>("field");
    // A line feed at the end is not part of the path: the test trims it off to get the path to
    // pick, then expects the field to show it after the path. So "eeprom\n" picks the folder
    // "eeprom" and expects its native path followed by a line feed.
    QTest::addColumn<QString>("shown"); // relative to the fixture

    // Folder rows carry no filters; the test compares filters for file choosers alone.
    const QStringList none;
    // Linux and macOS name programs without an extension; "*.*" would hide them.
    const bool windows = QSysInfo::productType() == QLatin1String("windows");
    const QString allFiles = windows ? "All Files (*.*)" : "All Files (*)";
    QTest::newRow("executable") << ResId::ChooseExecutable << int(ChooserRequest::File)
                                << "Choose emulator executable file (vx.exe)"
                                << (windows ? QStringList{"executable file ( *.exe )",
                                                          "All Files (*.*)"}
                                            : QStringList{"executable file (*)", "All Files (*)"})
                                << ResId::ExePathField << "bin/vx.exe";
    // The field here shows the bare path, although the setting stored for it ends in a line feed.
    // The eeprom and bootrom rows differ: their fields show the line feed too.
    QTest::newRow("rom directory")
        << ResId::ChooseRomDirectory << int(ChooserRequest::Folder) << "Choose rom directory"
        << none << ResId::RomDirField << "other";
    // Longer than the classic 259-character path, still within the field.
    QTest::newRow("rom directory, long path")
        << ResId::ChooseRomDirectory << int(ChooserRequest::Folder) << "Choose rom directory"
        << none << ResId::RomDirField
        << "long/" + QString(140, QLatin1Char('a')) + "/" + QString(140, QLatin1Char('b'));
    QTest::newRow("eeprom directory")
        << ResId::ChooseEeprom << int(ChooserRequest::Folder) << "Choose Eprom directory" << none
        << ResId::EepromField << "eeprom\n";
    QTest::newRow("bootrom file") << ResId::ChooseBootrom << int(ChooserRequest::File)
                                  << "Choose bootrom file (i.e. jagboot.rom)"
                                  << QStringList{"bootrom file ( *.rom )", allFiles}
                                  << ResId::BootromField << "jagboot.rom\n";
}

// Presses one chooser button with an answer waiting, then follows the pick to each place it must
// reach: the request made, the field shown and the bytes held in the state or the settings.
void MainWindowTest::choosersAnswered() {
    QFETCH(int, button);
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QStringList, filters);
    QFETCH(int, field);
    QFETCH(QString, shown);
    UiFixture fx;
    StartedWindow s(fx);
    const QString picked = fx.path(shown.trimmed());
    // Both files are made whatever the row, which does no harm to the folder rows; the picked
    // folder is made only where the row asks for a folder.
    fx.write("bin/vx.exe", "");
    fx.write("jagboot.rom", "");
    if (kind == ChooserRequest::Folder)
        QDir().mkpath(picked);
    // Queued before the click, since the chooser may already ask for its answer while the click is
    // handled.
    fx.chooserAnswers << picked;

    QTest::mouseClick(s.dlg->button(button), Qt::LeftButton);

    // A chooser over a field's path opens once the path is looked up beside
    // the window's thread.
    QTRY_COMPARE(fx.chooserRequests.size(), 1);
    const ChooserRequest& request = fx.chooserRequests.first();
    QCOMPARE(int(request.kind), kind);
    QCOMPARE(request.owner, nullptr);
    QCOMPARE(request.title, title);
    if (kind == ChooserRequest::File)
        QCOMPARE(request.filters, filters);
    const QString expected = nativePath(picked) + (shown.endsWith('\n') ? "\n" : "");
    QCOMPARE(s.dlg->text(field), expected);
    QCOMPARE(fx.boxes, QStringList());
    // The held values are bytes in the file system's encoding with the system's own separators, so
    // the expected path is converted in the same way before it is compared.
    const QByteArray bytes = QFile::encodeName(nativePath(picked));
    switch (button) {
    case ResId::ChooseExecutable:
        QCOMPARE(s.app.state.exePath.bytes(), bytes);
        break;
    // This pick is held twice: bare in the state, and with a line feed in the settings, as the
    // other values of vx.ini are. A change that updates only one of the two fails here.
    case ResId::ChooseRomDirectory:
        QCOMPARE(s.app.state.romDir.bytes(), bytes);
        QCOMPARE(s.app.settings.ROMpath.bytes(), bytes + '\n');
        break;
    case ResId::ChooseEeprom:
        QCOMPARE(s.app.settings.EepromPath.bytes(), bytes + '\n');
        break;
    case ResId::ChooseBootrom:
        QCOMPARE(s.app.settings.BootromPath.bytes(), bytes + '\n');
        break;
    }
}

// Each chooser opens at what its field names, where that is there; the
// executable's opens in the emulator's folder whatever the field says.
void MainWindowTest::choosersOpenWhereTheirFieldPoints_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("valuesThere");
    QTest::addColumn<QString>("start"); // relative to the fixture; "@USUAL@": as without a value
    QTest::addColumn<QString>("selected");

    QTest::newRow("rom directory") << ResId::ChooseRomDirectory << true << "roms"
                                   << "";
    QTest::newRow("rom directory gone") << ResId::ChooseRomDirectory << false << "@USUAL@"
                                        << "";
    QTest::newRow("eeprom directory") << ResId::ChooseEeprom << true << "eeprom"
                                      << "";
    QTest::newRow("eeprom directory gone") << ResId::ChooseEeprom << false << "@USUAL@"
                                           << "";
    QTest::newRow("bootrom file") << ResId::ChooseBootrom << true << "boot"
                                  << "boot/jagboot.rom";
    QTest::newRow("bootrom gone") << ResId::ChooseBootrom << false << "@USUAL@"
                                  << "";
    // The "." stands for the fixture's own directory; cleanPath takes the dot off before the
    // comparison. No file is preselected, even though an executable's chooser is one for files.
    QTest::newRow("executable") << ResId::ChooseExecutable << true << "."
                                << "";
}

// Compares two requests: one made directly with no value held, which shows the usual start, and
// one made by the button. Rows whose path is gone must give the same start as the first.
void MainWindowTest::choosersOpenWhereTheirFieldPoints() {
    QFETCH(int, button);
    QFETCH(bool, valuesThere);
    QFETCH(QString, start);
    QFETCH(QString, selected);
    UiFixture fx;
    const QByteArray eeprom = QFile::encodeName(fx.path("eeprom"));
    const QByteArray bootrom = QFile::encodeName(fx.path("boot/jagboot.rom"));
    // The window starts with these two settings before the test makes or removes the paths. The
    // chooser must therefore look at the disk when its button is pressed; what was true at the
    // start is no guide.
    StartedWindow s(fx, "EepromPath\t" + eeprom + "\nBootromPath\t" + bootrom + "\n");
    if (valuesThere) {
        QVERIFY(QDir().mkpath(fx.path("eeprom")));
        fx.write("boot/jagboot.rom", "boot");
    } else {
        // Only the ROM folder has to be taken away for the "gone" rows. The eeprom and bootrom
        // paths are simply not made.
        QVERIFY(QDir(fx.path("roms")).removeRecursively());
    }
    // The usual start, as a chooser with nothing held shows it.
    const int kind = button == ResId::ChooseBootrom || button == ResId::ChooseExecutable
                         ? ChooserRequest::File
                         : ChooserRequest::Folder;
    // This call is recorded as request 0, so the button's own request is number 1 and the wait
    // below is for two. The usual start depends on the system, which is why it is measured here
    // and not written into the rows.
    if (kind == ChooserRequest::File)
        chooseFile(nullptr, "t", "rom", "d", 260);
    else
        chooseFolder(nullptr, "t", 260);

    QTest::mouseClick(s.dlg->button(button), Qt::LeftButton);

    QTRY_COMPARE(fx.chooserRequests.size(), 2);
    const ChooserRequest& request = fx.chooserRequests[1];
    const QString usual = fx.chooserRequests[0].startDirectory;
    QCOMPARE(request.startDirectory, start == "@USUAL@" ? usual : QDir::cleanPath(fx.path(start)));
    QCOMPARE(request.selectedFile, selected.isEmpty() ? QString() : fx.path(selected));
    QCOMPARE(fx.boxes, QStringList());
}

// An empty pick stands for a cancel: no answer is queued and no box may appear. Any other pick
// must be refused with one box that holds the row's refusal text.
void MainWindowTest::choosersCancelledChangeNothing_data() {
    QTest::addColumn<int>("button");
    // A name with a line break, as a chooser may return, or a cancel.
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("refusal"); // in the box that refuses picked
    QTest::newRow("executable") << ResId::ChooseExecutable << QString() << QString();
    QTest::newRow("rom directory") << ResId::ChooseRomDirectory << QString() << QString();
    QTest::newRow("eeprom directory") << ResId::ChooseEeprom << QString() << QString();
    QTest::newRow("bootrom file") << ResId::ChooseBootrom << QString() << QString();
    // vx.ini has one setting a line: the rest of the name would become a setting.
    const QString lineBreak = QStringLiteral("holds a line break, which 'vx.ini' cannot store");
    // Written out as it is, this pick would leave "fullscreen", a tab and "1" on a line of their
    // own in vx.ini, which is the form of a real setting.
    QTest::newRow("rom directory with a line feed")
        << ResId::ChooseRomDirectory << QStringLiteral("roms\nfullscreen\t1") << lineBreak;
    QTest::newRow("eeprom directory with a carriage return")
        << ResId::ChooseEeprom << QStringLiteral("eeprom\rx") << lineBreak;
    QTest::newRow("bootrom file with a line feed")
        << ResId::ChooseBootrom << QStringLiteral("boot\nrom.rom") << lineBreak;
    // A value's last blanks and tabs are lost when vx.ini is read back.
    const QString blank = QStringLiteral("ends in a blank or tab, which 'vx.ini' cannot store");
    QTest::newRow("rom directory ending in a blank")
        << ResId::ChooseRomDirectory << QStringLiteral("My ROMs ") << blank;
    QTest::newRow("eeprom directory ending in a tab")
        << ResId::ChooseEeprom << QStringLiteral("saves\t") << blank;
    QTest::newRow("bootrom file ending in a blank")
        << ResId::ChooseBootrom << QStringLiteral("boot.rom ") << blank;
    // Over the 510 bytes a path field holds: told, where it used to be dropped
    // as if cancelled.
    const QString deep = QString(200, QLatin1Char('a')) + '/' + QString(200, QLatin1Char('b')) +
                         '/' + QString(120, QLatin1Char('c'));
    // The path is 200 + 1 + 200 + 1 + 120 = 522 bytes long, over the limit even before the
    // fixture's directory is put in front. Each single name stays at 200 or less, as file systems
    // commonly allow no more than 255 in one. Only the start of the message is matched, because
    // the full length depends on where the fixture lies.
    const QString tooLong = QStringLiteral("is too long: its path takes");
    QTest::newRow("executable over the limit")
        << ResId::ChooseExecutable << deep + QStringLiteral("/vx.exe") << tooLong;
    QTest::newRow("rom directory over the limit") << ResId::ChooseRomDirectory << deep << tooLong;
    QTest::newRow("eeprom directory over the limit") << ResId::ChooseEeprom << deep << tooLong;
    QTest::newRow("bootrom file over the limit")
        << ResId::ChooseBootrom << deep + QStringLiteral("/boot.rom") << tooLong;
}

// Takes a picture of the settings, the state, the four fields and the picked ROM before the click
// and compares all of them afterwards, so that a refusal that has already changed something is
// caught as well as one that does not come.
void MainWindowTest::choosersCancelledChangeNothing() {
    QFETCH(int, button);
    QFETCH(QString, picked);
    QFETCH(QString, refusal);
    UiFixture fx;
    StartedWindow s(fx);
    if (!picked.isEmpty()) {
        // Where no name holds a line break, the chooser's answer is one the
        // file system could not have given: the refusal must hold all the same.
        const bool makeable = namesMayHoldLineBreaks() || (!picked.contains(QLatin1Char('\n')) &&
                                                           !picked.contains(QLatin1Char('\r')) &&
                                                           !picked.contains(QLatin1Char('\t')));
        if (makeable && button == ResId::ChooseBootrom)
            fx.write(picked, "");
        else if (makeable)
            QVERIFY(QDir().mkpath(fx.path(picked)));
        // The answer is queued even when the path could not be made on this system, so the refusal
        // has to come from the name itself and not from a look at the disk.
        fx.chooserAnswers << fx.path(picked);
    }
    ListBox* roms = s.dlg->listBox(ResId::RomList);
    // A ROM is picked first so that a list filled again by mistake would show as a lost pick. The
    // boxes are cleared after it, so that those counted at the end come from the chooser alone.
    clickItem(*roms, 1);
    fx.boxes.clear();
    // The whole objects are compared as raw bytes, so a field added later is covered without a
    // change here. This works only while the fields keep their data inside the object: a change to
    // data behind a pointer would not be seen.
    const QByteArray before(reinterpret_cast<const char*>(&s.app.settings), sizeof s.app.settings);
    const QByteArray stateBefore(reinterpret_cast<const char*>(&s.app.state), sizeof s.app.state);
    QStringList fields;
    for (int id :
         {ResId::ExePathField, ResId::RomDirField, ResId::EepromField, ResId::BootromField})
        fields << s.dlg->text(id);

    QTest::mouseClick(s.dlg->button(button), Qt::LeftButton);

    QTRY_COMPARE(fx.chooserRequests.size(), 1);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&s.app.settings), sizeof s.app.settings),
             before);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&s.app.state), sizeof s.app.state),
             stateBefore);
    QStringList after;
    for (int id :
         {ResId::ExePathField, ResId::RomDirField, ResId::EepromField, ResId::BootromField})
        after << s.dlg->text(id);
    QCOMPARE(after, fields);
    QCOMPARE(roms->anchorRow(), 1);
    if (picked.isEmpty()) {
        QCOMPARE(fx.boxes, QStringList());
    } else {
        QCOMPARE(fx.boxes.size(), 1);
        QVERIFY2(fx.boxes.first().startsWith("Error | ") && fx.boxes.first().contains(refusal),
                 qPrintable(fx.boxes.first()));
    }
}

void MainWindowTest::pathsVxIniCannotHoldAreRefused_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("picked"); // relative to the fixture; a folder when it ends in '/'
    // False for the executable, whose path is stored elsewhere and is therefore taken whatever the
    // code page can hold.
    QTest::addColumn<bool>("inVxIni");
    QTest::addColumn<QString>("lineEnd"); // what the field shows after the path

    // Japanese, outside the code page of Western Windows.
    const QString folder = QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac/");
    QTest::newRow("executable, kept apart from vx.ini")
        << ResId::ChooseExecutable << ResId::ExePathField << folder + "vx.exe" << false << "";
    QTest::newRow("rom directory")
        << ResId::ChooseRomDirectory << ResId::RomDirField << folder << true << "";
    QTest::newRow("eeprom directory")
        << ResId::ChooseEeprom << ResId::EepromField << folder << true << "\n";
    QTest::newRow("bootrom file") << ResId::ChooseBootrom << ResId::BootromField
                                  << folder + "boot.rom" << true << "\n";
}

// The outcome depends on the system as well as on the row. Where vx.ini can hold any path, every
// row expects the pick to be taken; elsewhere the three rows for vx.ini expect a refusal that
// leaves the field and the settings as they were.
void MainWindowTest::pathsVxIniCannotHoldAreRefused() {
    QFETCH(int, button);
    QFETCH(int, field);
    QFETCH(QString, picked);
    QFETCH(bool, inVxIni);
    QFETCH(QString, lineEnd);
    UiFixture fx;
    StartedWindow s(fx);
    if (picked.endsWith('/'))
        QVERIFY(QDir().mkpath(fx.path(picked)));
    else
        fx.write(picked, "");
    // The final '/' only tells the test to make a folder. It is cut off here, because the
    // chooser's answer and the text expected in the field have none.
    const QString path = fx.path(picked.endsWith('/') ? picked.chopped(1) : picked);
    fx.chooserAnswers << path;
    const QByteArray before(reinterpret_cast<const char*>(&s.app.settings), sizeof s.app.settings);
    const QString shownBefore = s.dlg->text(field);

    QTest::mouseClick(s.dlg->button(button), Qt::LeftButton);
    QTRY_COMPARE(fx.chooserRequests.size(), 1);

    if (inVxIni && !vxIniHoldsAnyPath()) {
        QCOMPARE(fx.boxes,
                 QStringList({box("Error", "'" + nativePath(path) +
                                               "' holds characters that 'vx.ini' cannot store in "
                                               "this system's code page. Nothing was changed; "
                                               "choose or rename another.")}));
        QCOMPARE(s.dlg->text(field), shownBefore);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&s.app.settings), sizeof s.app.settings),
                 before);
    } else {
        QCOMPARE(fx.boxes, QStringList());
        QCOMPARE(s.dlg->text(field), nativePath(path) + lineEnd);
    }
}

void MainWindowTest::chosenExecutableIsStoredForTheNextStart() {
    UiFixture fx;
    fx.write("bin/vx.exe", "");
    {
        // Without vx.ini the pick is held and stored all the same.
        LauncherApp app;
        LauncherWindow dlg(app.session);
        fx.chooserAnswers << fx.path("bin/vx.exe");
        dlg.button(ResId::ChooseExecutable)->click();
        QCOMPARE(app.state.exePath.bytes(), QFile::encodeName(nativePath(fx.path("bin/vx.exe"))));
    }
    // The window and its application are gone by now, so the path can only come from the store,
    // where the next start would look for it.
    const LocationRead read = readEmulatorLocation();
    QCOMPARE(read.outcome, LocationReadOutcome::Found);
    QCOMPARE(read.path, QFile::encodeName(nativePath(fx.path("bin/vx.exe"))));
}

void MainWindowTest::executableThatCannotBeStoredIsReported() {
    UiFixture fx;
    StartedWindow s(fx);
    fx.write("vx.exe", "");
    fx.chooserAnswers << fx.path("vx.exe");
    // The store is blocked after the window has started, so the start itself is not disturbed and
    // the one box expected below belongs to the pick.
    fx.blockLocationStore();

    s.dlg->button(ResId::ChooseExecutable)->click();

    // The message names the place that failed: a registry key on Windows, a settings file
    // elsewhere. The system's own reason differs too, so it is asked for and put in.
    const QString notSaved =
        QSysInfo::productType() == QLatin1String("windows")
            ? QStringLiteral("Unable to save registry key 'software/VELK/exe_path' (%1)")
                  .arg(blockedStoreReason())
            : QStringLiteral("Unable to save settings file '%1' (%2)")
                  .arg(fx.path("config/VELK/VELK.conf"), blockedStoreReason());
    QCOMPARE(fx.boxes, QStringList({box("ERROR", notSaved)}));
    // The box must belong to the main window, so that it opens over it and holds it back until
    // answered.
    QCOMPARE(fx.boxOwners, QList<QWidget*>({s.dlg.get()}));
    // The pick is used for this run all the same.
    QCOMPARE(s.dlg->text(ResId::ExePathField), nativePath(fx.path("vx.exe")));
    QCOMPARE(s.app.state.exePath.bytes(), QFile::encodeName(nativePath(fx.path("vx.exe"))));
}

void MainWindowTest::newRomDirectoryRefillsListAndDropsPick() {
    UiFixture fx;
    StartedWindow s(fx);
    ListBox* roms = s.dlg->listBox(ResId::RomList);
    clickItem(*roms, 0);
    QCOMPARE(roms->anchorRow(), 0);
    // The new directory holds an image of the picked one's name: another game.
    fx.write("more/one.jag", "");
    fx.write("more/x.jag", "");
    fx.write("more/y.jag", "");
    fx.chooserAnswers << fx.path("more");

    s.dlg->button(ResId::ChooseRomDirectory)->click();
    // The chooser may open some time after the click. Its answer must be seen to be taken first,
    // or the wait for the scan could begin before there is a new scan to wait for.
    QTRY_VERIFY(fx.chooserAnswers.isEmpty());
    QVERIFY(waitForRomScan(*s.dlg));

    QCOMPARE(itemsOf(*roms), QList<QByteArray>({"one.jag", "x.jag", "y.jag"}));
    // The pick is dropped although "one.jag" stands in both lists at the same row: it must not be
    // carried over by name or by position.
    QCOMPARE(roms->anchorRow(), -1);
    QCOMPARE(roms->currentRow(), -1);
    QCOMPARE(s.dlg->text(ResId::StatusLine), QStringLiteral("Found 3 ROMS"));
    QCOMPARE(s.dlg->text(ResId::RomDirField), nativePath(fx.path("more")));
}

void MainWindowTest::includeZippedAndRescanListAgain() {
    UiFixture fx;
    StartedWindow s(fx);
    ListBox* roms = s.dlg->listBox(ResId::RomList);
    // The folder also holds "three.zip", left out until the box is ticked. It then comes between
    // the other two by name, not at the end.
    QCOMPARE(itemsOf(*roms), QList<QByteArray>({"one.jag", "two.jag"}));

    QTest::mouseClick(s.dlg->checkBox(ResId::IncludeZipped), Qt::LeftButton);
    QVERIFY(waitForRomScan(*s.dlg));
    QCOMPARE(itemsOf(*roms), QList<QByteArray>({"one.jag", "three.zip", "two.jag"}));
    QCOMPARE(s.dlg->text(ResId::StatusLine), QStringLiteral("Found 3 ROMS"));

    QTest::mouseClick(s.dlg->checkBox(ResId::IncludeZipped), Qt::LeftButton);
    QVERIFY(waitForRomScan(*s.dlg));
    QCOMPARE(itemsOf(*roms), QList<QByteArray>({"one.jag", "two.jag"}));

    // Adding the file changes nothing in the window by itself; the button is what makes it look at
    // the folder again.
    fx.addRoms({"four.jag"});
    QTest::mouseClick(s.dlg->button(ResId::Rescan), Qt::LeftButton);
    QVERIFY(waitForRomScan(*s.dlg));
    QCOMPARE(itemsOf(*roms), QList<QByteArray>({"four.jag", "one.jag", "two.jag"}));
    QCOMPARE(roms->anchorRow(), -1);

    // A directory without images leaves the status line empty, never "Found 0".
    QDir(fx.path("roms")).removeRecursively();
    // The folder is emptied by removing it and making it anew. It has to be there for the scan,
    // since a missing folder puts an error in the status line and not an empty text.
    QVERIFY(QDir().mkpath(fx.path("roms")));
    s.dlg->button(ResId::Rescan)->click();
    QVERIFY(waitForRomScan(*s.dlg));
    QCOMPARE(roms->count(), 0);
    QCOMPARE(s.dlg->text(ResId::StatusLine), QString());
}

// The check box and the button beside it share no pixel: a click on the
// box's last letter is not Rescan's.
void MainWindowTest::includeZippedClearsRescan() {
    UiFixture fx;
    StartedWindow s(fx);
    // geometry() is relative to a widget's parent, so the two rectangles can be compared only
    // while both controls have the same parent.
    const QRect box = s.dlg->checkBox(ResId::IncludeZipped)->geometry();
    const QRect rescan = s.dlg->button(ResId::Rescan)->geometry();
    QVERIFY2(!box.intersects(rescan), qPrintable(QStringLiteral("%1,%2 %3x%4 and %5,%6")
                                                     .arg(box.x())
                                                     .arg(box.y())
                                                     .arg(box.width())
                                                     .arg(box.height())
                                                     .arg(rescan.x())
                                                     .arg(rescan.y())));
}

void MainWindowTest::unlistableRomFolderIsTold_data() {
    QTest::addColumn<QString>("folder");
    QTest::newRow("no such folder") << "absent";
    QTest::newRow("a file") << "vx.ini";
}

// A ROM folder that cannot be listed is not an empty one: the status line
// names it with the system's reason, and GO! still finds nothing picked.
void MainWindowTest::unlistableRomFolderIsTold() {
    QFETCH(QString, folder);
    UiFixture fx;
    StartedWindow s(fx, "ROMpath\t\t\t" + QFile::encodeName(fx.path(folder)) + '\n');
    QCOMPARE(s.dlg->listBox(ResId::RomList)->count(), 0);
    const QString status = s.dlg->text(ResId::StatusLine);
    // Only the part before the system's reason is fixed. The check on the size makes sure that
    // some reason follows it, without tying the test to its wording.
    const QString told =
        QStringLiteral("Cannot list '%1': ").arg(QDir::toNativeSeparators(fx.path(folder)));
    QVERIFY2(status.startsWith(told) && status.size() > told.size(), qPrintable(status));
    QCOMPARE(fx.boxes, QStringList());
    // Filtering an empty list keeps the reason as it is, with no count of names shown.
    QTest::keyClicks(s.dlg->romFilter(), QStringLiteral("zelda"));
    // The filter may take effect a moment after the keys, so the status line is looked at only
    // once filtering is on; an earlier look would prove nothing.
    QTRY_VERIFY(s.dlg->romFilter()->isFiltering());
    QCOMPARE(s.dlg->text(ResId::StatusLine), status);
}

void MainWindowTest::selectorPickStoresItemWithNewline_data() {
    QTest::addColumn<int>("selector");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("expected");
    // The lists show in reverse; Up steps from the stored value to the item above it.
    QTest::newRow("frequency") << ResId::Frequency << QByteArray("sound_frequency")
                               << QByteArray("44100\n");
    QTest::newRow("buffer size") << ResId::BufferSize << QByteArray("soundbuffer_size")
                                 << QByteArray("4096\n");
    QTest::newRow("latency") << ResId::Latency << QByteArray("sound_latency") << QByteArray("40\n");
    QTest::newRow("width") << ResId::Width << QByteArray("width") << QByteArray("640\n");
    QTest::newRow("height") << ResId::Height << QByteArray("height") << QByteArray("480\n");
}

void MainWindowTest::selectorPickStoresItemWithNewline() {
    QFETCH(int, selector);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, expected);
    UiFixture fx;
    StartedWindow s(fx);
    // A copy, not a reference: it has to keep the old values while the pick changes the
    // application's own.
    const EmulatorSettings before = s.app.settings;
    Selector* list = s.dlg->selector(selector);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Up);

    // Goes through every setting, not only the picked one. A selector that wrote to its
    // neighbour's field would leave a value different from the copy and fail here.
    for (int i = 0; i < kSettingsKeyCount; ++i) {
        const QByteArray name = settingsKeys()[i].name;
        const QByteArray value = settingsValue(s.app.settings, i);
        QCOMPARE(value, name == key ? expected : QByteArray(settingsValue(before, i)));
    }
    QVERIFY(!fx.exists("VELKcfg/one.pti")); // nothing written
}

// An entry longer than its field is stored cut; the start-up fill and a
// profile load still select the entry it came from.
void MainWindowTest::overLongPickPreselectedAtStartAndProfileLoad() {
    UiFixture fx;
    // The stored width is the entry "12345678" cut to its first six characters, with the line feed
    // after them. It equals no line of the list, so a plain comparison of texts would select
    // nothing.
    StartedWindow s(fx, "width\t\t\t123456\n");
    fx.write("resolutionw.lst", "12345678\n320\n");

    // The next start over the same directory.
    LauncherWindow next(s.app.session);
    next.show();
    QVERIFY(QTest::qWaitForWindowActive(&next));
    QVERIFY(waitForRomScan(next));
    Selector* width = next.selector(ResId::Width);
    // The list shows the file's lines in reverse, so "12345678", first in the file, stands at row
    // 1.
    QCOMPARE(itemsOf(*width), QList<QByteArray>({"320\n", "12345678\n"}));
    QCOMPARE(width->currentRow(), 1);

    // Another entry is picked first, so that the click on row 1 is a real change and has to store
    // the cut value itself.
    clickItem(*width, 0);
    QCOMPARE(s.app.settings.width.bytes(), QByteArray("320\n"));
    clickItem(*width, 1);
    QCOMPARE(s.app.settings.width.bytes(), QByteArray("123456\n"));

    // Back to "320", so that the profile load has something to change: both the setting and the
    // selected row must move.
    clickItem(*width, 0);
    // The profile has the ROM's name with another ending, so picking "one.jag" below loads this
    // file.
    fx.write("VELKcfg/one.pti", "width\t\t\t123456\n");
    ListBox* roms = next.listBox(ResId::RomList);
    clickItem(*roms, int(itemsOf(*roms).indexOf("one.jag")));
    QCOMPARE(s.app.settings.width.bytes(), QByteArray("123456\n"));
    QCOMPARE(width->currentRow(), 1);
}

void MainWindowTest::endsOnCancelEscapeAndCloseWithoutWriting_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("Cancel button") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("close box") << 2;
}

void MainWindowTest::endsOnCancelEscapeAndCloseWithoutWriting() {
    QFETCH(int, how);
    UiFixture fx;
    StartedWindow s(fx);
    const QByteArray config = fx.read("vx.ini");
    Selector* latency = s.dlg->selector(ResId::Latency);
    latency->setFocus();
    // Changes a setting before the window ends. With nothing changed, a window that wrote its
    // settings on the way out could leave the same bytes and go unnoticed.
    QTest::keyClick(latency, Qt::Key_Up);
    // A QDialog's result is Rejected from the start. A value that is neither Rejected nor Accepted
    // shows that the ending itself set the result.
    s.dlg->setResult(-1);
    if (how == 0)
        QTest::mouseClick(s.dlg->button(ResId::Cancel), Qt::LeftButton);
    else if (how == 1)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else
        QVERIFY(s.dlg->close());

    QVERIFY(!s.dlg->isVisible());
    QCOMPARE(s.dlg->result(), int(QDialog::Rejected));
    QCOMPARE(fx.read("vx.ini"), config);
    QCOMPARE(QDir(fx.path("VELKcfg")).entryList(QDir::Files), QStringList());
}

void MainWindowTest::enterPressesGo() {
    UiFixture fx;
    StartedWindow s(fx);
    // The focus widget is null until the window is active, and the key below is sent to that
    // widget.
    QVERIFY(QTest::qWaitForWindowActive(s.dlg.get()));
    // The focus is put on a check box, which Return does not press, so the key has to reach GO! by
    // way of the dialog.
    s.dlg->checkBox(ResId::Sound)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // GO! with no ROM picked.
    QCOMPARE(fx.boxes, QStringList({box("Error", "Must select rom image")}));
}

void MainWindowTest::aboutButtonOpensAboutBox() {
    UiFixture fx;
    StartedWindow s(fx);
    QString caption;
    bool ownedByMain = false;
    // Set before the click, which does not return while the modal window is open. The callback
    // only notes what it sees, and the checks come after the click: a failing QCOMPARE inside it
    // would leave the callback and not the test.
    whenModalOpens([&](QWidget* modal) {
        auto* about = qobject_cast<AboutBox*>(modal);
        // A window of another kind is closed at once so that the click can return; the caption
        // then stays empty and the comparison below fails, where the test would otherwise hang.
        if (!about)
            return closeModal(modal);
        caption = about->windowTitle();
        ownedByMain = about->parentWidget() == s.dlg.get();
        QTest::keyClick(about, Qt::Key_Escape);
    });
    QTest::mouseClick(s.dlg->button(ResId::About), Qt::LeftButton);
    QCOMPARE(caption, QStringLiteral("About VELK"));
    QVERIFY(ownedByMain);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void MainWindowTest::configureControllersOpensControllerWindow() {
    UiFixture fx;
    StartedWindow s(fx);
    QString caption;
    bool unowned = false;
    bool appModal = false;
    whenModalOpens([&](QWidget* modal) {
        auto* controller = qobject_cast<ControllerWindow*>(modal);
        if (!controller)
            return closeModal(modal);
        caption = controller->windowTitle();
        // The window has no parent, so its modality must cover the whole application: a window
        // modal only to its parent would leave the main window open to input.
        unowned = controller->parentWidget() == nullptr;
        appModal = controller->windowModality() == Qt::ApplicationModal;
        // Closing it by its own button lets the click on the main window return.
        controller->button(ResId::ControllerOk)->click();
    });
    QTest::mouseClick(s.dlg->button(ResId::ConfigureControllers), Qt::LeftButton);
    QCOMPARE(caption, QStringLiteral("Controller Configuration"));
    QVERIFY(unowned);
    QVERIFY(appModal);
}

// Makes the main function, with the application object that widgets need, and runs the private
// slots as tests. The include after it is needed because a class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
