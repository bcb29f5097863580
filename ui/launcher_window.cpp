#include "ui/launcher_window.h"

#include "core/file_name.h"
#include "core/option_list.h"
#include "core/value_number.h"
#include "res/dialog_templates.h"
#include "res/resource_ids.h"
#include "services/game_profile.h"
#include "services/launch_request.h"
#include "services/location_store.h"
#include "services/messages.h"
#include "services/rom_scan.h"
#include "services/startup.h"
#include "ui/about_box.h"
#include "ui/app_icon.h"
#include "ui/controller_window.h"
#include "ui/layer/choosers.h"
#include "ui/layer/list_box.h"
#include "ui/layer/message_box.h"
#include "ui/layer/selector.h"
#include "ui/main_selectors.h"
#include "ui/option_selector.h"
#include "ui/system_menu.h"
#include "ui/texts.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>

#include <array>
#include <optional>
#include <utility>

namespace {

// A window's frame and task bar show the icon at 48 pixels at most; a window
// system that takes every size offered is not handed the 256-pixel picture.
constexpr int kWindowIconLargest = 48;

// A local folder of a million entries lists in well under this; a network
// share that keeps a scan longer has most likely stopped answering.
constexpr int kScanStallMs = 3000;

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

LauncherWindow::LauncherWindow(EmulatorSettings& settings, LauncherState& state, QWidget* parent)
    : TemplateDialog(mainWindowTemplate(), parent, Resizable),
      appIcon(loadAppIcon(kWindowIconLargest)), settings_(settings), state_(state) {
    bindControls();
    scanStallTimer_.setSingleShot(true);
    scanStallTimer_.setInterval(kScanStallMs);
    connect(&scanStallTimer_, &QTimer::timeout, this, [this] {
        setText(ResId::StatusLine,
                QString::fromLatin1(UiText::RomFolderNotAnswering).arg(romFolderText()));
    });
    startUp();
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
    // A selector change stores the picked item; nothing is written to disk.
    // The key is the user's from now on, whatever its value.
    for (const MainSelector& row : mainSelectors()) {
        const Selector* list = selector(row.id);
        const FieldRef field = (settings_.*row.field).ref();
        const int key = settingsFieldIndex(settings_, field);
        connect(list, &ListBox::selectionChangedByUser, this, [this, list, field, key] {
            storeSelectorPick(*list, field);
            state_.touched.set(key);
        });
    }
    // A click on a box that a value stores makes that value the user's; the
    // box itself is read at GO!.
    for (const auto& [id, key] : valueBoxes()) {
        const int index = settingsKeyIndex(key);
        connect(checkBox(id), &QCheckBox::clicked, this,
                [this, index] { state_.touched.set(index); });
    }
    connect(button(ResId::ConfigureControllers), &QPushButton::clicked, this,
            &LauncherWindow::onConfigureControllers);
    connect(listBox(ResId::RomList), &ListBox::selectionChangedByUser, this,
            &LauncherWindow::loadSelectedProfile);
    // A double-click on the picked ROM starts it, as GO! does.
    listBox(ResId::RomList)->setDoubleClickable(true);
    connect(listBox(ResId::RomList), &ListBox::pickDoubleClicked, this,
            &LauncherWindow::launchSelectedRom);
    connect(button(ResId::Cancel), &QPushButton::clicked, this, &QDialog::reject);
}

void LauncherWindow::startUp() {
    appendAboutToSystemMenu(this);
    setWindowIcon(appIcon);

    if (!settingsDirectoryExists()) {
        message(QString::fromLatin1(UiText::SettingsDirectoryCreated), UiText::Notice);
        createSettingsDirectory();
    }

    // A first start in the emulator's own folder finds the emulator there.
    const StartupRead read = readStartupFiles(settings_, state_, EmulatorSearch::StoredOrHere);
    // After the read, which refuses a FIFO or device at vx.ini: the backup is
    // only ever a copy of a regular file. A failure is told once the window
    // is filled.
    IoResult backup;
    if (!read.config)
        message(configUnreadableMessage(read.config), UiText::Warning);
    else
        backup = backupEmulatorConfig();
    if (read.config && read.foundHere && *read.foundHere != LocationSaveOutcome::Saved)
        message(locationNotSavedMessage(), UiText::StoreError);
    // An emulator chosen at the first start that could not be stored is held
    // for this run: nothing to select.
    else if (read.config && !read.foundHere && read.location == LocationReadOutcome::StoreMissing &&
             state_.exePath.isEmpty())
        showMessageBox(this, locationUnreadableMessage(), locationUnreadableCaption());
    showCheckBoxes();
    showTextFields();
    if (state_.configRead)
        rescanRoms();
    fillOptionSelectors();
    if (!backup && !backup.isMissing())
        message(backupNotMadeMessage(backup), UiText::Warning);

    button(ResId::Go)->setFocus();
}

void LauncherWindow::showCheckBoxes() {
    // The template starts every box unchecked.
    checkBoxesWhereOn({
        {ResId::BootFromBootrom, state_.bootromOn},
        {ResId::Sound, state_.soundOn},
        {ResId::Dsp, state_.dspOn},
        {ResId::Fullscreen, state_.fullscreenOn},
        {ResId::ShowFps, state_.showFpsOn},
    });
    setChecked(ResId::SettingsPerGame, true);
}

void LauncherWindow::showTextFields() {
    setText(ResId::ExePathField, fileNameText(state_.exePath.bytes()));
    setText(ResId::RomDirField, settingsPathText(state_.romDir.bytes()));
    setText(ResId::EepromField, settingsPathText(settings_.EepromPath.bytes()));
    setText(ResId::BootromField, settingsPathText(settings_.BootromPath.bytes()));
    setText(ResId::StatusLine, QString());
}

void LauncherWindow::showTakenIn(const SettingsKeySet& keys) {
    if (keys.none())
        return;
    for (const MainSelector& row : mainSelectors())
        selectStoredValue(*selector(row.id), (settings_.*row.field).bytes(), TextField<8>::width);
    // A value taken in from disk unchecks a box as well: the next GO! writes
    // what the box shows.
    for (const auto& [id, key] : valueBoxes()) {
        const int index = settingsKeyIndex(key);
        if (keys[index])
            setChecked(id, valueIsOn(settingsValue(settings_, index)));
    }
    setText(ResId::EepromField, settingsPathText(settings_.EepromPath.bytes()));
    setText(ResId::BootromField, settingsPathText(settings_.BootromPath.bytes()));
    // The ROM list shows the ROM directory the emulator is told of.
    if (keys[settingsKeyIndex("ROMpath")]) {
        QByteArray romDir = settings_.ROMpath.bytes();
        if (romDir.endsWith('\n'))
            romDir.chop(1);
        if (romDir != state_.romDir.bytes()) {
            state_.romDir = romDir;
            setText(ResId::RomDirField, settingsPathText(state_.romDir.bytes()));
            startRomScan(false);
        }
    }
}

void LauncherWindow::fillOptionSelectors() {
    for (const MainSelector& row : mainSelectors()) {
        const OptionList list = readOptionList(QString::fromLatin1(row.listFile));
        if (list.read)
            fillOptionSelector(*selector(row.id), list.entries, (settings_.*row.field).bytes(),
                               TextField<8>::width);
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
    showMessageBox(this, text, QString::fromLatin1(caption));
}

bool LauncherWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    if (isAboutSystemCommand(eventType, message)) {
        onAbout();
        *result = 0;
        return true;
    }
    return TemplateDialog::nativeEvent(eventType, message, result);
}

void LauncherWindow::rescanRoms() {
    startRomScan(true);
}

bool LauncherWindow::isScanningRoms() const {
    return romScan_.isRunning();
}

void LauncherWindow::startRomScan(bool keepPick) {
    ListBox* roms = listBox(ResId::RomList);
    // A scan started while another runs keeps the pick the first one kept.
    if (!keepPick)
        pickAfterScan_.clear();
    else if (roms->anchorRow() >= 0)
        pickAfterScan_ = roms->text(roms->anchorRow());
    // Until the scan ends the list is empty: GO! and a pick see what is shown.
    roms->clear();
    setText(ResId::StatusLine, QString::fromLatin1(UiText::ScanningRomFolder).arg(romFolderText()));
    scanStallTimer_.start();
    romScan_.start(state_.romDir.bytes(), isChecked(ResId::IncludeZipped),
                   [this](RomScan scan) { showRomScan(std::move(scan)); });
}

void LauncherWindow::showRomScan(RomScan scan) {
    scanStallTimer_.stop();
    const int pick = pickAfterScan_.isEmpty() ? -1 : int(scan.names.indexOf(pickAfterScan_));
    pickAfterScan_.clear();
    ListBox* roms = listBox(ResId::RomList);
    // The scan sorts in the list's own order, so its names become the list's
    // rows in one step.
    roms->setItems(std::move(scan.names));
    // The game did not change: no profile is loaded and no box shows.
    if (pick >= 0)
        roms->pickQuietly(pick);
    setText(ResId::StatusLine, scan.status);
    emit romScanFinished();
}

QString LauncherWindow::romFolderText() const {
    const QByteArray& dir = state_.romDir.bytes();
    // An empty ROM directory is the root, as the scan takes it.
    return dir.isEmpty() ? QDir::toNativeSeparators(QDir::rootPath()) : settingsPathText(dir);
}

void LauncherWindow::launchSelectedRom() {
    const ListBox* roms = listBox(ResId::RomList);
    const int anchor = roms->anchorRow();
    std::optional<QByteArray> romEntry;
    if (anchor >= 0)
        romEntry = roms->text(anchor);

    LaunchOptions options;
    options.sound = isChecked(ResId::Sound);
    options.dsp = isChecked(ResId::Dsp);
    options.fullscreen = isChecked(ResId::Fullscreen);
    options.bootrom = isChecked(ResId::BootFromBootrom);
    options.showFps = isChecked(ResId::ShowFps);
    options.settingsPerGame = isChecked(ResId::SettingsPerGame);

    // Every outcome but a start carries the text of its "Error" box.
    const LaunchResult result = launchEmulator(settings_, state_, romEntry, options);
    showTakenIn(result.takenIn);
    for (const QString& warning : result.warnings)
        message(warning, UiText::Warning);
    if (result.outcome != LaunchOutcome::Started)
        message(result.error, UiText::Error);
}

void LauncherWindow::loadSelectedProfile() {
    const ListBox* roms = listBox(ResId::RomList);
    const int anchor = roms->anchorRow();
    const QByteArray entry = anchor >= 0 ? roms->text(anchor) : QByteArray();

    GameProfileLoadSteps steps;
    steps.configTakenIn = [this](const SettingsKeySet& keys) { showTakenIn(keys); };
    steps.loading = [this](const QByteArray& path) {
        message(fileNameText(path), UiText::LoadingProfile);
    };
    steps.notFound = [this](const QByteArray& path) {
        message(fileNameText(path), UiText::NoProfile);
    };
    steps.failed = [this](const QString& text) { message(text, UiText::Warning); };
    steps.configUnreadable = steps.failed;
    steps.loaded = [this] {
        // A selector with no matching item keeps its selection; an unset value matches none.
        for (const MainSelector& row : mainSelectors())
            selectStoredValue(*selector(row.id), (settings_.*row.field).bytes(),
                              TextField<8>::width);
        // A box left checked from another game would be saved into this
        // game's settings at GO!: each box shows this game's flag, on or off.
        setChecked(ResId::BootFromBootrom, state_.bootromOn);
        setChecked(ResId::Fullscreen, state_.fullscreenOn);
        setChecked(ResId::Sound, state_.soundOn);
        setChecked(ResId::ShowFps, state_.showFpsOn);
    };
    loadGameProfile(settings_, state_, entry, steps);
}

std::optional<QByteArray> LauncherWindow::settingsPath(const QByteArray& chosen) {
    const QString path = fileNameText(chosen);
    if (holdsLineBreak(chosen)) {
        message(QString::fromLatin1(UiText::PathWithLineBreak).arg(path), UiText::Error);
        return std::nullopt;
    }
    if (endsInBlank(chosen)) {
        message(QString::fromLatin1(UiText::PathEndingInBlank).arg(path), UiText::Error);
        return std::nullopt;
    }
    std::optional<QByteArray> bytes = settingsPathBytes(path);
    if (!bytes)
        message(QString::fromLatin1(UiText::PathOutsideCodePage).arg(path), UiText::Error);
    return bytes;
}

void LauncherWindow::storeEmulatorLocation() {
    // A value that could not be written is reported like a store that could not be opened.
    if (saveEmulatorLocation(state_.exePath.bytes()) != LocationSaveOutcome::Saved)
        message(locationNotSavedMessage(), UiText::StoreError);
}

void LauncherWindow::onAbout() {
    AboutBox box(this);
    box.exec();
}

void LauncherWindow::onChooseExecutable() {
    const std::optional<QByteArray> path =
        chooseFile(nullptr, QString::fromLatin1(UiText::ChooseExecutable), QStringLiteral("exe"),
                   QStringLiteral("executable file"), kChosenPathCapacity);
    if (!path)
        return;
    state_.exePath = *path;
    setText(ResId::ExePathField, fileNameText(state_.exePath.bytes()));
    storeEmulatorLocation();
}

void LauncherWindow::onChooseRomDirectory() {
    const std::optional<QByteArray> path =
        chooseFolder(nullptr, QString::fromLatin1(UiText::ChooseRomDirectory), kChosenPathCapacity,
                     heldPath(state_.romDir.bytes()));
    if (!path)
        return;
    const std::optional<QByteArray> romDir = settingsPath(*path);
    if (!romDir)
        return;
    state_.romDir = *romDir;
    settings_.ROMpath = withNewline(state_.romDir.bytes());
    state_.touched.set(settingsKeyIndex("ROMpath"));
    startRomScan(false);
    setText(ResId::RomDirField, settingsPathText(state_.romDir.bytes()));
}

void LauncherWindow::onChooseEepromDirectory() {
    const std::optional<QByteArray> path =
        chooseFolder(nullptr, QString::fromLatin1(UiText::ChooseEepromDirectory),
                     kChosenPathCapacity, heldPath(settings_.EepromPath.bytes()));
    if (!path)
        return;
    const std::optional<QByteArray> eepromDir = settingsPath(*path);
    if (!eepromDir)
        return;
    settings_.EepromPath = withNewline(*eepromDir);
    state_.touched.set(settingsKeyIndex("EepromPath"));
    setText(ResId::EepromField, settingsPathText(settings_.EepromPath.bytes()));
}

void LauncherWindow::onChooseBootrom() {
    const std::optional<QByteArray> path =
        chooseFile(nullptr, QString::fromLatin1(UiText::ChooseBootrom), QStringLiteral("rom"),
                   QStringLiteral("bootrom file"), kChosenPathCapacity,
                   heldPath(settings_.BootromPath.bytes()));
    if (!path)
        return;
    const std::optional<QByteArray> bootrom = settingsPath(*path);
    if (!bootrom)
        return;
    settings_.BootromPath = withNewline(*bootrom);
    state_.touched.set(settingsKeyIndex("BootromPath"));
    setText(ResId::BootromField, settingsPathText(settings_.BootromPath.bytes()));
}

void LauncherWindow::onConfigureControllers() {
    ControllerWindow dialog(settings_, nullptr, &state_.touched);
    dialog.exec();
}
