#pragma once

#include "core/emulator_settings.h"
#include "core/option_list.h"
#include "core/settings_merge.h"
#include "ui/layer/template_dialog.h"

// The controller configuration window: 19 selectors, one per joypad 1 key,
// each writing its pick straight into the settings and, when given, marking
// the key as the user's in touched. Only "OK" ends it.
class ControllerWindow : public TemplateDialog {
    Q_OBJECT

public:
    ControllerWindow(EmulatorSettings& settings, OptionListTable& optionLists,
                     QWidget* owner = nullptr, SettingsKeySet* touched = nullptr);

    // Reads "controls.lst" afresh and fills the selectors from it.
    void initDialog();

public slots:
    // Escape and the close box give the cancel command, which this window ignores.
    void reject() override;

private:
    EmulatorSettings& settings_;
    OptionListTable& optionLists_;
};

// Builds the window, initialises it and runs it modally; returns its result.
int runControllerWindow(QWidget* owner, EmulatorSettings& settings, OptionListTable& optionLists,
                        SettingsKeySet* touched = nullptr);
