// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/emulator_settings.h"
#include "core/settings_merge.h"
#include "ui/layer/template_dialog.h"

// The controller configuration window: 19 selectors, one per joypad 1 key,
// each writing its pick straight into the settings and, when given, marking
// the key as the user's in touched. Only "OK" ends it. It reads "controls.lst"
// afresh when it is built and fills the selectors from it; run it with exec().
class ControllerWindow : public TemplateDialog {
    Q_OBJECT

public:
    explicit ControllerWindow(EmulatorSettings& settings, QWidget* owner = nullptr,
                              SettingsKeySet* touched = nullptr);

public slots:
    // Escape and the close box give the cancel command, which this window ignores.
    void reject() override;

private:
    EmulatorSettings& settings_;
};
