/*
 * Lets the user edit 19 text fields of the settings, each through a selector of its own. One table
 * drives both halves of the work: the constructor connects each selector to its field, and
 * initDialog() fills the selectors from the option list. runControllerWindow() calls the two in
 * that order and then runs the dialog. Picks are stored as they happen, so OK has nothing left to
 * apply.
 */
#include "ui/controller_window.h"

#include "res/dialog_templates.h"
#include "res/resource_ids.h"
#include "ui/layer/message_box.h"
#include "ui/layer/selector.h"
#include "ui/option_selector.h"
#include "ui/owner.h"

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

ControllerWindow::ControllerWindow(EmulatorSettings& settings, OptionListTable& optionLists,
                             QWidget* owner)
    : TemplateDialog(controllerWindowTemplate(), owner), settings_(settings),
      optionLists_(optionLists) {
    connect(button(ResId::ControllerOk), &QPushButton::clicked, this, &QDialog::accept);
    // Every notification of a selector stores its item: a pick, and focus in or out.
    for (const PadSelector& pad : kPadSelectors) {
        Selector* list = selector(pad.id);
        const FieldRef field = (settings_.*pad.field).ref();
        // Captured by copy, as both locals are gone when a signal arrives.
        const auto store = [list, field] { storeSelectorPick(*list, field); };
        connect(list, &ListBox::selectionChangedByUser, this, store);
        connect(list, &ListBox::focusEntered, this, store);
        connect(list, &ListBox::focusLeft, this, store);
        // This signal carries an index; Qt drops it for a callable that takes no argument.
        connect(list, &QAbstractItemView::doubleClicked, this, store);
    }
}

void ControllerWindow::initDialog() {
    int count = 0;
    // Only a result of 1 counts as read; count then goes to fillOptionSelector() along with the
    // table.
    if (readOptionList(optionLists_, QStringLiteral("controls.lst"), count) != 1) {
        // Names the file that is actually read.
        showMessageBox(g_hOwner, QStringLiteral("Unable to open controler list\n 'controls.lst'"),
                       QStringLiteral("Warning"));
        // The caller is not told: the selectors stay unfilled and runControllerWindow() still
        // opens the dialog.
        return;
    }
    for (const PadSelector& pad : kPadSelectors)
        fillOptionSelector(*selector(pad.id), optionLists_, count, (settings_.*pad.field).bytes(),
                           TextField<16>::width);
}

// QDialog routes Escape and a close request here. Without the base call neither ends exec(), which
// leaves that to accept().
void ControllerWindow::reject() {}

int runControllerWindow(QWidget* owner, EmulatorSettings& settings, OptionListTable& optionLists) {
    ControllerWindow dialog(settings, optionLists, owner);
    // Has to come before exec(), which does not return until the dialog ends.
    dialog.initDialog();
    return dialog.exec();
}
