// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/launcher_window.h"

#include "core/file_identity.h"
#include "core/file_name.h"
#include "core/option_list.h"
#include "core/value_number.h"
#include "res/dialog_templates.h"
#include "res/resource_ids.h"
#include "services/game_profile.h"
#include "services/last_launch.h"
#include "services/location_store.h"
#include "services/messages.h"
#include "services/play_history.h"
#include "services/rom_scan.h"
#include "services/startup.h"
#include "ui/about_box.h"
#include "ui/app_icon.h"
#include "ui/controller_window.h"
#include "ui/file_watch.h"
#include "ui/layer/choosers.h"
#include "ui/layer/list_box.h"
#include "ui/layer/list_filter_field.h"
#include "ui/layer/message_box.h"
#include "ui/layer/selector.h"
#include "ui/main_selectors.h"
#include "ui/option_selector.h"
#include "ui/rom_list/rom_list_panel.h"
#include "ui/settings_history_window.h"
#include "ui/system_menu.h"
#include "ui/texts.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyleHints>

#include <array>
#include <optional>
#include <utility>

namespace {

// A window's frame and task bar show the icon at 48 pixels at most; a window
// system that takes every size offered is not handed the 256-pixel picture.
constexpr int kWindowIconLargest = 48;

QByteArray withNewline(const QByteArray& path) {
    return path + '\n';
}

// A path held in the settings, as a chooser takes it to open where it is.
QString heldPath(QByteArray value) {
    if (value.endsWith('\n'))
        value.chop(1);
    return settingsPathText(value);
}

// vx.ini holds one setting a line: a path with a line break in it would be
// cut there and its rest read as further settings.
bool holdsLineBreak(const QByteArray& path) {
    return path.contains('\n') || path.contains('\r');
}

// A blank or tab at a value's end is lost when vx.ini is read back, so such a
// path would come back naming another folder or file.
bool endsInBlank(const QByteArray& path) {
    return path.endsWith(' ') || path.endsWith('\t');
}

// The four check boxes whose state a settings value stores, in the order a
// profile load sets them.
const std::array<std::pair<int, const char*>, 4>& valueBoxes() {
    static const std::array<std::pair<int, const char*>, 4> boxes = {{
        {ResId::BootFromBootrom, "boot_from_bootrom"},
        {ResId::Fullscreen, "fullscreen"},
        {ResId::Sound, "sound"},
        {ResId::ShowFps, "show_fps"},
    }};
    return boxes;
}

} // namespace

LauncherWindow::LauncherWindow(GameSession& session, QWidget* parent)
    : TemplateDialog(mainWindowTemplate(), parent, Resizable),
      appIcon(loadAppIcon(kWindowIconLargest)), session_(session) {
    romList_ = new RomListPanel(listBox(ResId::RomList), session_, this);
    connect(romList_, &RomListPanel::statusChanged, this,
            [this](const QString& text) { setText(ResId::StatusLine, text); });
    connect(romList_, &RomListPanel::failed, this,
            [this](const QString& text) { message(text, UiText::Error); });
    connect(romList_, &RomListPanel::scanFinished, this, [this] {
        if (showPlayedAfterScan_) {
            showPlayedAfterScan_ = false;
            showPlayed();
        }
        emit romScanFinished();
    });
    fileWatch_ = new FileWatch(this);
    connect(fileWatch_, &FileWatch::changed, this, &LauncherWindow::takeInChanges);
    bindControls();
    // Return held down repeats: only its first press is a GO!.
    QCoreApplication::instance()->installEventFilter(this);
    startUp();
    watchFiles();
    marks_ = fileMarks();
}

QSize LauncherWindow::firstSize() const {
    constexpr int kFirstRows = 20;
    const ListBox* roms = listBox(ResId::RomList);
    const int row = roms->rowHeight();
    const int shown = roms->viewport()->height();
    return templateSize() + QSize(0, std::max(0, kFirstRows * row - shown));
}

void LauncherWindow::bindControls() {
    connect(button(ResId::About), &QPushButton::clicked, this, &LauncherWindow::onAbout);
    connect(button(ResId::ChooseExecutable), &QPushButton::clicked, this,
            &LauncherWindow::onChooseExecutable);
    connect(button(ResId::Go), &QPushButton::clicked, this, &LauncherWindow::launchSelectedRom);
    connect(button(ResId::ChooseRomDirectory), &QPushButton::clicked, this,
            &LauncherWindow::onChooseRomDirectory);
    connect(checkBox(ResId::IncludeZipped), &QCheckBox::clicked, this, &LauncherWindow::rescanRoms);
    connect(button(ResId::Rescan), &QPushButton::clicked, this, &LauncherWindow::rescanRoms);
    connect(button(ResId::ChooseEeprom), &QPushButton::clicked, this,
            &LauncherWindow::onChooseEepromDirectory);
    connect(button(ResId::ChooseBootrom), &QPushButton::clicked, this,
            &LauncherWindow::onChooseBootrom);
    // A selector change is a pick of its key; nothing is written to disk.
    // The key is the user's from now on, whatever its value.
    for (const SettingsSelector& row : mainSelectors()) {
        const Selector* list = selector(row.id);
        connect(list, &ListBox::selectionChangedByUser, this, [this, list, row] {
            if (const QByteArray value = selectorPick(*list, row.width); !value.isEmpty())
                session_.pick(row.key, value);
        });
    }
    // A click on a box that a value stores makes that value the user's.
    for (const auto& [id, key] : valueBoxes()) {
        const int index = settingsKeyIndex(key);
        QCheckBox* box = checkBox(id);
        connect(box, &QCheckBox::clicked, this,
                [this, index, box] { session_.pickSwitch(index, box->isChecked()); });
    }
    connect(button(ResId::ConfigureControllers), &QPushButton::clicked, this,
            &LauncherWindow::onConfigureControllers);
    connect(romList_, &RomListPanel::picked, this, &LauncherWindow::loadSelectedProfile);
    connect(romList_, &RomListPanel::startRequested, this, &LauncherWindow::launchSelectedRom);
    connect(button(ResId::Cancel), &QPushButton::clicked, this, &QDialog::reject);
    // The picked game's earlier settings: from the ROM list's context menu
    // (the right button, the Menu key) and Ctrl+H anywhere in the window.
    auto* history = new QAction(UiText::tr(UiText::SettingsHistoryAction), this);
    history->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(history, &QAction::triggered, this, &LauncherWindow::onSettingsHistory);
    addAction(history);
    listBox(ResId::RomList)->addAction(history);
    listBox(ResId::RomList)->setContextMenuPolicy(Qt::ActionsContextMenu);
    // A GO! still waiting for the ROM folder starts nothing once the window is closed.
    // Nor does a click's pick still waiting for a double-click.
    connect(this, &QDialog::finished, this, [this] {
        romCheck_.cancel();
        listBox(ResId::RomList)->dropPendingPick();
    });
}

void LauncherWindow::startUp() {
    appendAboutToSystemMenu(this);
    // Where the application shows the launcher's icon (window_application.h),
    // the window shows it too: an icon of its own would be handed to the
    // window system a second time as the window is made.
    if (QGuiApplication::windowIcon().isNull())
        setWindowIcon(appIcon);

    // A first start in the emulator's own folder finds the emulator there.
    const StartupRead read = session_.start(EmulatorSearch::StoredOrHere);
    // The same start-up as "--launch": the settings directory, and the
    // backup under the folder's lock, whose failure is told once the window
    // is filled.
    SessionResult prepared = session_.prepareFolder();
    if (!prepared.notes.isEmpty() && prepared.notes.constFirst().kind == Note::FolderCreated) {
        message(UiText::tr(UiText::SettingsDirectoryCreated), UiText::Notice);
        prepared.notes.removeFirst();
    }
    if (!read.config)
        message(configUnreadableMessage(read.config), UiText::Warning);
    if (read.config && read.foundHere && !*read.foundHere)
        message(locationNotSavedMessage(*read.foundHere), UiText::StoreError);
    // An emulator chosen at the first start that could not be stored is held
    // for this run: nothing to select.
    else if (read.config && !read.foundHere && read.location == LocationReadOutcome::StoreMissing &&
             session_.state().exePath.isEmpty())
        showMessageBox(this, locationUnreadableMessage(), locationUnreadableCaption());
    showCheckBoxes();
    showTextFields();
    // The game the last GO! started is picked again once listed, quietly.
    romList_->pickAtNextScan([this](const NameList& names) { return pickLastLaunched(names); });
    if (session_.state().configRead)
        rescanRoms();
    fillOptionSelectors();
    showResult(prepared);

    button(ResId::Go)->setFocus();
}

void LauncherWindow::showCheckBoxes() {
    const EmulatorSettings& settings = session_.settings();
    // Without a readable vx.ini there are no values: the boxes show Sound,
    // Fullscreen and Show FPS on. DSP starts off, as the template has it.
    const bool read = session_.state().configRead;
    checkBoxesWhereOn({
        {ResId::BootFromBootrom, read && valueIsOn(settings.boot_from_bootrom.c_str())},
        {ResId::Sound, !read || valueIsOn(settings.sound.c_str())},
        {ResId::Fullscreen, !read || valueIsOn(settings.fullscreen.c_str())},
        {ResId::ShowFps, !read || valueIsOn(settings.show_fps.c_str())},
    });
    setChecked(ResId::SettingsPerGame, true);
}

void LauncherWindow::showTextFields() {
    const EmulatorSettings& settings = session_.settings();
    setText(ResId::ExePathField, fileNameText(session_.state().exePath.bytes()));
    setText(ResId::RomDirField, settingsPathText(session_.state().romDir.bytes()));
    setText(ResId::EepromField, settingsPathText(settings.EepromPath.bytes()));
    setText(ResId::BootromField, settingsPathText(settings.BootromPath.bytes()));
    setText(ResId::StatusLine, QString());
}

void LauncherWindow::showSettings(const SettingsKeySet& keys) {
    if (keys.none())
        return;
    const EmulatorSettings& settings = session_.settings();
    // A selector with no matching item keeps its selection; an unset value matches none.
    for (const SettingsSelector& row : mainSelectors())
        selectStoredValue(*selector(row.id), settingsValue(settings, row.key), row.width);
    // Each box shows the value held, on or off: the next GO! writes what the
    // box shows.
    for (const auto& [id, key] : valueBoxes()) {
        const int index = settingsKeyIndex(key);
        if (keys[index])
            setChecked(id, valueIsOn(settingsValue(settings, index)));
    }
    // The paths GO! writes, the folder a game's saves go to among them.
    setText(ResId::EepromField, settingsPathText(settings.EepromPath.bytes()));
    setText(ResId::BootromField, settingsPathText(settings.BootromPath.bytes()));
}

bool LauncherWindow::showResult(const SessionResult& result) {
    for (const Note& note : result.notes) {
        switch (note.kind) {
        case Note::Warning:
            message(note.text, UiText::Warning);
            break;
        case Note::LoadingProfile:
            message(note.text, UiText::LoadingProfile);
            break;
        case Note::NoProfile:
            message(note.text, UiText::NoProfile);
            break;
        case Note::FolderCreated:
            message(UiText::tr(UiText::SettingsDirectoryCreated), UiText::Notice);
            break;
        }
    }
    showSettings(result.changed);
    // The ROM list shows the ROM directory the emulator is told of.
    if (result.romFolderChanged) {
        setText(ResId::RomDirField, settingsPathText(session_.state().romDir.bytes()));
        startRomScan(false);
    }
    return result.romFolderChanged;
}

void LauncherWindow::watchFiles() {
    // A save replaces the file by a rename, which ends the watch of the old
    // one: the names are watched again each time, and their folders, so a
    // file made anew is seen too.
    // With a game selected, the settings folder too: its profile made anew
    // there, and the play history its run's end is recorded in. Not before:
    // on Windows a folder watched cannot go while the window is open.
    QStringList paths = {configFileName(), QDir::currentPath()};
    const QByteArray profile = session_.state().profilePath.bytes();
    if (!profile.isEmpty()) {
        paths << fileNameText(profile);
        paths << QFileInfo(fileNameText(profile)).absolutePath();
    }
    fileWatch_->watch(paths);
}

QStringList LauncherWindow::fileMarks() const {
    QStringList marks;
    const QByteArray profile = session_.state().profilePath.bytes();
    marks << QString::fromLatin1(fileStamp(configFileName()));
    marks << (profile.isEmpty() ? QString() : QString::fromLatin1(fileStamp(profile)));
    return marks;
}

void LauncherWindow::takeInChanges() {
    fileWatch_->stop();
    // GO!'s start takes in what changed itself; the controls change after it.
    if (isLaunchPending()) {
        fileWatch_->settleAgain();
        return;
    }
    watchFiles();
    checkStartedRun();
    // The launcher's own saves (and a folder's other files) change nothing here.
    const QStringList marks = fileMarks();
    if (marks == marks_)
        return;
    marks_ = marks;
    const SessionResult result = session_.takeInChanges();
    if (!result.unreadable.isEmpty() && result.unreadable != unreadableTold_)
        setText(ResId::StatusLine, result.unreadable);
    unreadableTold_ = result.unreadable;
    showResult(result);
    emit changesTakenIn();
}

void LauncherWindow::showPlayed() {
    const QByteArray& game = session_.selectedGame();
    QString played;
    if (!game.isEmpty()) {
        const PlayHistory history = readPlayHistory();
        if (const auto it = history.games.constFind(game); it != history.games.constEnd())
            played = playedMessage(it->runs, it->totalMs, it->lastStartedMs);
    }
    romList_->setPlayed(played);
}

void LauncherWindow::checkStartedRun() {
    if (runStartedMs_ == 0)
        return;
    const RunCheck run = checkRun(runGame_, runStartedMs_);
    if (run.state == RunCheck::Running)
        return;
    runStartedMs_ = 0;
    // The player waits for a game that never came: told where they look,
    // and kept in the status line.
    if (run.state == RunCheck::EndedBadly) {
        setText(ResId::StatusLine, run.message);
        message(run.message, UiText::Error);
    } else {
        showPlayed();
    }
    romList_->playChanged();
}

void LauncherWindow::fillOptionSelectors() {
    for (const SettingsSelector& row : mainSelectors()) {
        const OptionList list = readOptionList(QString::fromLatin1(row.listFile));
        if (list.read)
            fillOptionSelector(*selector(row.id), list.entries,
                               settingsValue(session_.settings(), row.key), row.width);
        else
            message(optionListWarning(row.warning, list.read), UiText::Warning);
    }
}

void LauncherWindow::checkBoxesWhereOn(std::initializer_list<std::pair<int, bool>> boxes) {
    // A flag that is off leaves its box alone: no code path unchecks a box from a flag.
    for (const auto& [id, flag] : boxes) {
        if (flag)
            setChecked(id, true);
    }
}

void LauncherWindow::message(const QString& text, const char* caption) {
    showMessageBox(this, text, UiText::tr(caption));
}

bool LauncherWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    if (isAboutSystemCommand(eventType, message)) {
        onAbout();
        *result = 0;
        return true;
    }
    return TemplateDialog::nativeEvent(eventType, message, result);
}

bool LauncherWindow::refusedWhileLaunching(QObject* watched, const QEvent* event) const {
    // A button or key coming up ends a press taken before (the double-click
    // that was GO!), and no control acts on a release whose press it did not get.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        break;
    default:
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // The boxes GO! may show, and other windows, are not this window's controls.
    if (!widget || widget->window() != this)
        return false;
    // Closing, the About box and the filter, which changes only which rows
    // show, answer; so do Escape and the moves between controls.
    for (const QWidget* answers :
         {static_cast<QWidget*>(button(ResId::Cancel)), static_cast<QWidget*>(button(ResId::About)),
          static_cast<QWidget*>(romFilter())}) {
        if (answers && (widget == answers || answers->isAncestorOf(widget)))
            return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent*>(event)->key();
        return key != Qt::Key_Escape && key != Qt::Key_Tab && key != Qt::Key_Backtab;
    }
    // The wheel scrolls the window and the list, but steps a selector.
    if (event->type() == QEvent::Wheel) {
        for (const QWidget* at = widget; at && at != this; at = at->parentWidget()) {
            if (qobject_cast<const Selector*>(at))
                return true;
        }
        return false;
    }
    return true;
}

bool LauncherWindow::eventFilter(QObject* watched, QEvent* event) {
    // What GO! starts is what the window showed when it was pressed.
    if (isLaunchPending() && refusedWhileLaunching(watched, event))
        return true;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        // Enter in the filter plays the row it keeps current: selected first,
        // with its boxes, as a click would, when it is not the picked one.
        if (watched == romFilter() && !key->isAutoRepeat() &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            ListBox* roms = listBox(ResId::RomList);
            const int row = roms->currentRow();
            if (romFilter()->isFiltering() && row >= 0 && row != roms->pickedRow())
                roms->pickRow(row);
            launchSelectedRom();
            return true;
        }
        if (key->isAutoRepeat() && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            widget && (widget == this || isAncestorOf(widget)))
            return true;
    }
    return TemplateDialog::eventFilter(watched, event);
}

void LauncherWindow::rescanRoms() {
    startRomScan(true);
}

bool LauncherWindow::isScanningRoms() const {
    return romList_->isScanning();
}

ListFilterField* LauncherWindow::romFilter() const {
    return romList_->filter();
}

void LauncherWindow::startRomScan(bool keepPick) {
    romList_->startScan(keepPick, isChecked(ResId::IncludeZipped));
}

int LauncherWindow::pickLastLaunched(const NameList& names) {
    const LastLaunch last = readLastLaunch();
    const int pick = lastLaunchedEntry(last, names).value_or(-1);
    if (pick >= 0) {
        // That game's settings, its profile's picks since that GO! among
        // them; no box shows.
        showResult(session_.resumeGame(names.at(pick).toByteArray(), last));
        romList_->setPlayed(QString());
        showPlayedAfterScan_ = true;
        marks_ = fileMarks();
        watchFiles();
    }
    return pick;
}

void LauncherWindow::launchSelectedRom() {
    // A click's pick still waiting for a double-click is made first, with its boxes.
    if (!isLaunchPending())
        listBox(ResId::RomList)->settlePick();
    // A double-click on GO!, or Enter pressed twice, is one start: two
    // emulators of one game would write one EEPROM save.
    if (isLaunchPending() ||
        (lastStart_.isValid() &&
         lastStart_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval()))
        return;
    // The picked game, also while the filter hides it: the settings shown
    // are its own, and the status line names it.
    const std::optional<QByteArray> romEntry = romList_->pickedEntry();

    // The four boxes that values store reach the settings as picks.
    LaunchOptions options;
    options.dsp = isChecked(ResId::Dsp);
    options.settingsPerGame = isChecked(ResId::SettingsPerGame);

    // The ROM folder is asked beside the window, which goes on answering.
    const std::optional<RomCheck> check = session_.romCheckFor(romEntry);
    if (!check) {
        finishLaunch(romEntry, options, std::nullopt);
        return;
    }
    romCheck_.start(*check, GameSession::kRomCheckWaitMs,
                    [this, romEntry, options](const RomCheck& answer) {
                        finishLaunch(romEntry, options, answer);
                    });
}

void LauncherWindow::finishLaunch(const std::optional<QByteArray>& romEntry,
                                  const LaunchOptions& options,
                                  const std::optional<RomCheck>& check) {
    // Every outcome but a start carries the text of its "Error" box.
    const SessionResult result = session_.launch(romEntry, options, check);
    // What GO! read is taken in; a change it did not get to is still to be.
    if (result.filesRead)
        marks_ = fileMarks();
    else if (marks_ != fileMarks())
        fileWatch_->settleAgain();
    showResult(result);
    watchFiles();
    if (result.outcome == LaunchOutcome::Started) {
        lastStart_.start();
        setText(ResId::StatusLine, gameStartedMessage(*romEntry));
        // Its end is recorded in the settings folder, which is watched.
        runGame_ = *romEntry;
        runStartedMs_ = result.runStartedMs;
    } else {
        // The status line no longer claims an earlier start.
        romList_->showStatus();
        message(result.reason, UiText::Error);
        // The list shows what the folder holds now.
        if (result.outcome == LaunchOutcome::RomGone)
            startRomScan(true);
    }
    emit launchFinished();
}

void LauncherWindow::loadSelectedProfile() {
    const ListBox* roms = listBox(ResId::RomList);
    const int anchor = roms->anchorRow();
    const QByteArray entry = anchor >= 0 ? roms->text(anchor) : QByteArray();

    SettingsKeySet all;
    all.set();
    SessionResult result = session_.selectGame(entry);
    if (result.refused) {
        // The game whose settings are held stays the picked one.
        showResult(result);
        romList_->repick();
        return;
    }
    marks_ = fileMarks();
    // A box left checked from another game would be saved into this game's
    // settings at GO!: each control shows this game's settings.
    result.changed = all;
    showResult(result);
    watchFiles();
    showPlayed();
}

std::optional<QByteArray> LauncherWindow::takeChosen(const ChooserAnswer& answer,
                                                     bool forSettings) {
    if (answer.outcome == ChooserOutcome::Refused)
        message(answer.reason, UiText::Error);
    if (!answer.ok())
        return std::nullopt;
    return forSettings ? settingsPath(answer.path) : std::optional<QByteArray>(answer.path);
}

std::optional<QByteArray> LauncherWindow::settingsPath(const QByteArray& chosen) {
    const QString path = fileNameText(chosen);
    if (holdsLineBreak(chosen)) {
        message(UiText::tr(UiText::PathWithLineBreak).arg(path), UiText::Error);
        return std::nullopt;
    }
    if (endsInBlank(chosen)) {
        message(UiText::tr(UiText::PathEndingInBlank).arg(path), UiText::Error);
        return std::nullopt;
    }
    std::optional<QByteArray> bytes = settingsPathBytes(path);
    if (!bytes)
        message(UiText::tr(UiText::PathOutsideCodePage).arg(path), UiText::Error);
    return bytes;
}

void LauncherWindow::storeEmulatorLocation() {
    // A value that could not be written is reported like a store that could not be opened.
    if (const IoResult saved = saveEmulatorLocation(session_.state().exePath.bytes()); !saved)
        message(locationNotSavedMessage(saved), UiText::StoreError);
}

void LauncherWindow::onAbout() {
    AboutBox box(this);
    box.exec();
}

void LauncherWindow::onChooseExecutable() {
    // Opens in the emulator's folder, the current one: nothing to look up.
    const std::optional<QByteArray> path =
        takeChosen(chooseFile(nullptr, UiText::tr(UiText::ChooseExecutable), QStringLiteral("exe"),
                              UiText::tr(UiText::ExecutableFileType), kChosenPathCapacity),
                   false);
    if (!path)
        return;
    session_.setEmulator(*path);
    setText(ResId::ExePathField, fileNameText(session_.state().exePath.bytes()));
    storeEmulatorLocation();
}

// The three choosers below open where their field's path is, which may lie on
// a share that stopped answering: that is looked up beside the window's thread.
void LauncherWindow::onChooseRomDirectory() {
    chooserStart_->start(
        ChooserRequest::Folder, heldPath(session_.state().romDir.bytes()),
        [this](const ChooserStart& start) {
            const std::optional<QByteArray> romDir = takeChosen(chooseFolder(
                nullptr, UiText::tr(UiText::ChooseRomDirectory), kChosenPathCapacity, start));
            if (!romDir)
                return;
            // A new list: the game picked is left, its picks saved with it.
            const SessionResult left = session_.setRomFolder(*romDir);
            showResult(left);
            if (left.refused)
                return;
            marks_ = fileMarks();
            startRomScan(false);
            setText(ResId::RomDirField, settingsPathText(session_.state().romDir.bytes()));
            watchFiles();
        });
}

void LauncherWindow::onChooseEepromDirectory() {
    chooserStart_->start(
        ChooserRequest::Folder, heldPath(session_.settings().EepromPath.bytes()),
        [this](const ChooserStart& start) {
            const std::optional<QByteArray> eepromDir = takeChosen(chooseFolder(
                nullptr, UiText::tr(UiText::ChooseEepromDirectory), kChosenPathCapacity, start));
            if (!eepromDir)
                return;
            session_.pick(settingsKeyIndex("EepromPath"), withNewline(*eepromDir));
            setText(ResId::EepromField, settingsPathText(session_.settings().EepromPath.bytes()));
        });
}

void LauncherWindow::onChooseBootrom() {
    chooserStart_->start(
        ChooserRequest::File, heldPath(session_.settings().BootromPath.bytes()),
        [this](const ChooserStart& start) {
            const std::optional<QByteArray> bootrom = takeChosen(
                chooseFile(nullptr, UiText::tr(UiText::ChooseBootrom), QStringLiteral("rom"),
                           UiText::tr(UiText::BootromFileType), kChosenPathCapacity, start));
            if (!bootrom)
                return;
            session_.pick(settingsKeyIndex("BootromPath"), withNewline(*bootrom));
            setText(ResId::BootromField, settingsPathText(session_.settings().BootromPath.bytes()));
        });
}

void LauncherWindow::onConfigureControllers() {
    // Its picks go to the session as the main window's own do.
    ControllerWindow dialog(session_.settings(), [this](int key, const QByteArray& value) {
        session_.pick(key, value);
    });
    dialog.exec();
}

void LauncherWindow::onSettingsHistory() {
    listBox(ResId::RomList)->settlePick();
    SettingsHistoryWindow dialog(session_, romList_->entries());
    connect(&dialog, &SettingsHistoryWindow::settingsPicked, this,
            [this](const SettingsKeySet& keys) { showSettings(keys); });
    dialog.exec();
}
