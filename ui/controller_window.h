// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/emulator_settings.h"
#include "ui/layer/template_dialog.h"

#include <QByteArray>

#include <array>
#include <functional>

// The controller configuration window: 19 selectors, one per joypad 1 key
// (padSelectors, ui/main_selectors.h), showing the values of shown. Each
// pick goes to pick as the main window's selectors' picks go to the
// session. Only "OK" ends it. It reads "controls.lst" afresh when it is
// built and fills the selectors from it; run it with exec().
class ControllerWindow : public TemplateDialog {
    Q_OBJECT

public:
    using Pick = std::function<void(int key, const QByteArray& value)>;

    ControllerWindow(const EmulatorSettings& shown, Pick pick, QWidget* owner = nullptr);
    // The selectors lose the focus as the window goes: no pick is made then.
    ~ControllerWindow() override;

public slots:
    // Escape and the close box give the cancel command, which this window ignores.
    void reject() override;

private:
    Pick pick_;
    std::array<QByteArray, 19> held_; // each selector's value as last shown or picked
};
