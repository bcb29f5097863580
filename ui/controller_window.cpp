// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controller_window.h"

#include "core/option_list.h"
#include "res/dialog_templates.h"
#include "res/resource_ids.h"
#include "ui/layer/message_box.h"
#include "ui/layer/selector.h"
#include "ui/main_selectors.h"
#include "ui/option_selector.h"
#include "ui/texts.h"

#include <QPushButton>

#include <utility>

ControllerWindow::ControllerWindow(const EmulatorSettings& shown, Pick pick, QWidget* owner)
    : TemplateDialog(controllerWindowTemplate(), owner), pick_(std::move(pick)) {
    connect(button(ResId::ControllerOk), &QPushButton::clicked, this, &QDialog::accept);
    // Every notification of a selector stores its item: a pick, and focus in
    // or out. A pick is the user's; so is a focus change that stores another
    // value than the one held.
    for (std::size_t i = 0; i < padSelectors().size(); ++i) {
        const SettingsSelector& row = padSelectors()[i];
        held_[i] = settingsValue(shown, row.key);
        Selector* list = selector(row.id);
        const auto store = [this, list, row, i](bool picked) {
            const QByteArray value = selectorPick(*list, row.width);
            if (value.isEmpty() || (!picked && value == held_[i]))
                return;
            held_[i] = value;
            if (pick_)
                pick_(row.key, value);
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
                       UiText::tr(UiText::Warning));
        return;
    }
    for (const SettingsSelector& row : padSelectors())
        fillOptionSelector(*selector(row.id), list.entries, settingsValue(shown, row.key),
                           row.width);
}

ControllerWindow::~ControllerWindow() {
    for (const SettingsSelector& row : padSelectors())
        disconnect(selector(row.id), nullptr, this, nullptr);
}

// Left without a call to QDialog::reject(), so a cancel neither hides the dialog nor sets a
// result.
void ControllerWindow::reject() {}
