#pragma once

#include "core/emulator_settings.h"
#include "core/launcher_state.h"
#include "core/option_list.h"
#include "ui/layer/template_dialog.h"

#include <QIcon>

#include <initializer_list>
#include <optional>
#include <utility>

// The main window. It keeps no state beyond its controls: what the handlers
// store goes into the settings and the launcher state it was given.
class LauncherWindow : public TemplateDialog {
    Q_OBJECT

public:
    LauncherWindow(EmulatorSettings& settings, LauncherState& state, OptionListTable& optionLists,
                 QWidget* parent = nullptr);

    // The start-up sequence; runs before the window is first shown, so its
    // boxes come first. Leaves the keyboard focus on "GO!".
    bool initDialog();
    // Initialises the window, then runs it modally until Cancel.
    int runModal();

    // The window's operations over the services.
    void rescanRoms();
    void launchSelectedRom();
    void loadSelectedProfile();

    // Handlers of the buttons and selectors.
    void onAbout();
    void onChooseExecutable();
    void onChooseRomDirectory();
    void onChooseEepromDirectory();
    void onChooseBootrom();
    void onConfigureControllers();

    QIcon app_icon;

protected:
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void bindControls();
    void storeEmulatorLocation();
    void showCheckBoxes();
    void checkBoxesWhereOn(std::initializer_list<std::pair<int, int>> boxes);
    void showTextFields();
    void fillOptionSelectors();
    void message(const QString& text, const char* caption);
    // A chosen path (file name bytes) as vx.ini holds it, or nothing after
    // telling the user that vx.ini cannot hold it.
    std::optional<QByteArray> settingsPath(const QByteArray& chosen);

    EmulatorSettings& settings_;
    LauncherState& state_;
    OptionListTable& optionLists_;
};
