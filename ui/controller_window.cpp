// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controller_window.h"

#include "core/option_list.h"
#include "res/dialog_templates.h"
#include "res/resource_ids.h"
#include "ui/layer/message_box.h"
#include "ui/layer/selector.h"
#include "ui/option_selector.h"
#include "ui/texts.h"

#include <QPushButton>

#include <array>

namespace {

struct PadSelector {
    int id;
    TextField<16> EmulatorSettings::*field;
};

// In fill order. The ids do not follow the labels: this table binds them.
const std::array<PadSelector, 19> kPadSelectors = {{
    {ResId::PadUp, &EmulatorSettings::joypad1_up},
    {ResId::PadDown, &EmulatorSettings::joypad1_down},
    {ResId::PadLeft, &EmulatorSettings::joypad1_left},
    {ResId::PadRight, &EmulatorSettings::joypad1_right},
    {ResId::PadA, &EmulatorSettings::joypad1_a},
    {ResId::PadB, &EmulatorSettings::joypad1_b},
    {ResId::PadC, &EmulatorSettings::joypad1_c},
    {ResId::PadOption, &EmulatorSettings::joypad1_option},
    {ResId::PadPause, &EmulatorSettings::joypad1_pause},
    {ResId::Pad1, &EmulatorSettings::joypad1_1},
    {ResId::Pad2, &EmulatorSettings::joypad1_2},
    {ResId::Pad3, &EmulatorSettings::joypad1_3},
    {ResId::Pad4, &EmulatorSettings::joypad1_4},
    {ResId::Pad5, &EmulatorSettings::joypad1_5},
    {ResId::Pad6, &EmulatorSettings::joypad1_6},
    {ResId::Pad7, &EmulatorSettings::joypad1_7},
    {ResId::Pad8, &EmulatorSettings::joypad1_8},
    {ResId::Pad9, &EmulatorSettings::joypad1_9},
    {ResId::Pad0, &EmulatorSettings::joypad1_0},
}};

} // namespace

ControllerWindow::ControllerWindow(EmulatorSettings& settings, QWidget* owner,
                                   SettingsKeySet* touched)
    : TemplateDialog(controllerWindowTemplate(), owner), settings_(settings) {
    connect(button(ResId::ControllerOk), &QPushButton::clicked, this, &QDialog::accept);
    // Every notification of a selector stores its item: a pick, and focus in or out.
    // A pick makes the key the user's; so does a focus change that stores
    // another value than the one held.
    for (const PadSelector& pad : kPadSelectors) {
        Selector* list = selector(pad.id);
        const FieldRef field = (settings_.*pad.field).ref();
        const int key = settingsFieldIndex(settings_, field);
        const auto store = [list, field, key, touched](bool picked) {
            const QByteArray before = field.bytes();
            storeSelectorPick(*list, field);
            if (touched && (picked || field.bytes() != before))
                touched->set(key);
        };
        connect(list, &ListBox::selectionChangedByUser, this, [store] { store(true); });
        connect(list, &ListBox::focusEntered, this, [store] { store(false); });
        connect(list, &ListBox::focusLeft, this, [store] { store(false); });
        connect(list, &QAbstractItemView::doubleClicked, this, [store] { store(true); });
    }

    const OptionList list = readOptionList(QStringLiteral("controls.lst"));
    if (!list.read) {
        // Names the file that is actually read.
        showMessageBox(nullptr, optionListWarning(UiText::ListControls, list.read),
                       QString::fromLatin1(UiText::Warning));
        return;
    }
    for (const PadSelector& pad : kPadSelectors)
        fillOptionSelector(*selector(pad.id), list.entries, (settings_.*pad.field).bytes(),
                           TextField<16>::width);
}

void ControllerWindow::reject() {}
