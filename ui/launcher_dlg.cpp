/*
 * Runs the launcher's main dialog, from connecting its controls to showing what was read at start.
 * The constructor only makes the connections; runModal() then calls initDialog() and exec().
 * initDialog() sees to the settings directory and the backup, reads the startup files into
 * settings_ and state_, and only after that fills the controls from those records. While the
 * dialog runs, a selector's pick goes straight back into settings_.
 */
#include "ui/launcher_window.h"

#include "core/file_name.h"
#include "res/dialog_templates.h"
#include "res/resource_ids.h"
#include "services/startup.h"
#include "ui/app_icon.h"
#include "ui/layer/list_box.h"
#include "ui/layer/message_box.h"
#include "ui/layer/selector.h"
#include "ui/main_selectors.h"
#include "ui/option_selector.h"
#include "ui/system_menu.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

// A window's frame and task bar show the icon at 48 pixels at most; a window
// system that takes every size offered is not handed the 256-pixel picture.
constexpr int kWindowIconLargest = 48;

} // namespace

// With 48 as the largest size the icon offers 16, 32 and 48 pixels.
LauncherWindow::LauncherWindow(EmulatorSettings& settings, LauncherState& state,
                           OptionListTable& optionLists, QWidget* parent)
    : TemplateDialog(mainWindowTemplate(), parent), app_icon(loadAppIcon(kWindowIconLargest)),
      settings_(settings), state_(state), optionLists_(optionLists) {
    bindControls();
}

void LauncherWindow::bindControls() {
    connect(button(ResId::About), &QPushButton::clicked, this, &LauncherWindow::onAbout);
    connect(button(ResId::ChooseExecutable), &QPushButton::clicked, this,
            &LauncherWindow::onChooseExecutable);
    connect(button(ResId::Go), &QPushButton::clicked, this, &LauncherWindow::launchSelectedRom);
    connect(button(ResId::ChooseRomDirectory), &QPushButton::clicked, this,
            &LauncherWindow::onChooseRomDirectory);
    // clicked() and not toggled(): setChecked() called from code does not emit it, so only the
    // user's click starts a rescan.
    connect(checkBox(ResId::IncludeZipped), &QCheckBox::clicked, this,
            &LauncherWindow::rescanRoms);
    connect(button(ResId::Rescan), &QPushButton::clicked, this, &LauncherWindow::rescanRoms);
    connect(button(ResId::ChooseEeprom), &QPushButton::clicked, this,
            &LauncherWindow::onChooseEepromDirectory);
    connect(button(ResId::ChooseBootrom), &QPushButton::clicked, this,
            &LauncherWindow::onChooseBootrom);
    // A selector change stores the picked item; nothing is written to disk.
    for (const MainSelector& row : mainSelectors()) {
        // Pointer and field are locals copied into the lambda, which runs long after this loop has
        // ended.
        const Selector* list = selector(row.id);
        const FieldRef field = (settings_.*row.field).ref();
        connect(list, &ListBox::selectionChangedByUser, this,
                [list, field] { storeSelectorPick(*list, field); });
    }
    connect(button(ResId::ConfigureControllers), &QPushButton::clicked, this,
            &LauncherWindow::onConfigureControllers);
    connect(listBox(ResId::RomList), &ListBox::selectionChangedByUser, this,
            &LauncherWindow::loadSelectedProfile);
    connect(button(ResId::Cancel), &QPushButton::clicked, this, &QDialog::reject);
}

// Filling comes first because exec() blocks until the dialog ends; the notices of initDialog()
// thus appear before exec() shows the window.
int LauncherWindow::runModal() {
    initDialog();
    return exec();
}

bool LauncherWindow::initDialog() {
    appendAboutToSystemMenu(this);
    setWindowIcon(app_icon);

    // The notice offers no choice that is looked at: the directory is created whatever the user
    // does with the box.
    if (!settingsDirectoryExists()) {
        message(QStringLiteral("Settings directory 'VELKcfg' not found...\nIt will be created."),
                "NOTICE");
        createSettingsDirectory();
    }
    backupEmulatorConfig();

    const StartupRead read = readStartupFiles(settings_, state_);
    // At most one box appears: an unreadable configuration hides a missing location store. Of the
    // location outcomes only StoreMissing is reported.
    if (!read.configRead)
        message(configUnreadableMessage(), "Warning");
    else if (read.location == LocationReadOutcome::StoreMissing)
        message(locationUnreadableMessage(), "Error");
    // From here on the controls are filled from settings_ and state_, so these calls must stay
    // below readStartupFiles().
    showCheckBoxes();
    showTextFields();
    // With configLoaded off the ROM list is not scanned here; the Rescan button is connected all
    // the same.
    if (state_.configLoaded)
        rescanRoms();
    fillOptionSelectors();

    button(ResId::Go)->setFocus();
    return true;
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
    // Checked regardless of any flag, unlike the boxes above.
    checkButton(ResId::SettingsPerGame, true);
}

// The executable's path goes through fileNameText() and the three other paths through
// settingsPathText(); a new field needs the conversion that fits where its bytes come from.
void LauncherWindow::showTextFields() {
    setItemText(ResId::ExePathField, fileNameText(state_.exePath.bytes()));
    setItemText(ResId::RomDirField, settingsPathText(state_.romDir.bytes()));
    setItemText(ResId::EepromField, settingsPathText(settings_.EepromPath.bytes()));
    setItemText(ResId::BootromField, settingsPathText(settings_.BootromPath.bytes()));
    setItemText(ResId::StatusLine, QString());
}

void LauncherWindow::fillOptionSelectors() {
    for (const MainSelector& row : mainSelectors()) {
        // Starts at zero for each row. A list that cannot be read costs its own selector a
        // warning, and the loop goes on to the next.
        int count = 0;
        if (readOptionList(optionLists_, QString::fromLatin1(row.listFile), count) == 1)
            fillOptionSelector(*selector(row.id), optionLists_, count,
                               (settings_.*row.field).bytes(), TextField<8>::width);
        else
            message(QString::fromLatin1(row.warning), "Warning");
    }
}

void LauncherWindow::checkBoxesWhereOn(std::initializer_list<std::pair<int, int>> boxes) {
    // A flag that is off leaves its box alone: no code path unchecks a box from a flag.
    for (const auto& [id, flag] : boxes) {
        // Any value but zero counts as on. The pair {Sound, 1} checks its box, while {Dsp, 0} is
        // passed over, so a box already checked stays checked.
        if (flag)
            checkButton(id, true);
    }
}

// Captions are decoded as Latin-1, so they have to be plain literals; text is passed on as it is.
void LauncherWindow::message(const QString& text, const char* caption) {
    showMessageBox(this, text, QString::fromLatin1(caption));
}

// Takes the About entry that initDialog() added to the system menu. Returning true tells Qt that
// the event is dealt with, and *result is what the system gets as the answer.
bool LauncherWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    if (isAboutSystemCommand(eventType, message)) {
        onAbout();
        *result = 0;
        return true;
    }
    // Everything else must reach the base class, or its own handling of native events would be
    // lost.
    return TemplateDialog::nativeEvent(eventType, message, result);
}
