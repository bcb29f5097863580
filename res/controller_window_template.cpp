// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "res/dialog_templates.h"

#include "res/resource_ids.h"

using namespace ResId;

namespace {
// Describes the controller configuration window as one constant table: an OK button, two group
// boxes, 19 labels under each heading and 19 selectors. The table holds no behaviour; whoever asks
// for it gets the same object. Boxes and labels share the id -1, so an id lookup cannot tell them
// apart, while the button and the selectors carry ids of their own. Words such as "UP" are only
// marked for translation here, under the context "Templates", and must be looked up under that
// same context; single letters and digits are plain literals and stay out of the translation
// catalogue.
constexpr ControlKind Label = ControlKind::Label;
// The unnamed namespace keeps both short names local to this source, so another template source
// can define the same ones without a clash.
constexpr ControlKind Sel = ControlKind::Selector;
} // namespace

// The selectors come last, in ascending id order, so that template order gives
// the tab order "OK" and then the selectors by id. The labels under
// "Controller 2" take the sizes of their twins under "Controller 1".
const DialogTemplate& controllerWindowTemplate() {
    // The four numbers of a control are its x, y, width and height. Pad9, at x 185 and 68 wide,
    // ends at 253, within the first box, which ends at 13 + 245 = 258; the second box starts at
    // 262. Label positions do not carry over between the boxes by a fixed offset: "UP" lies 258
    // further right in the second one, "A" only 232, so a label moved in one needs its own new
    // place in the other. The digit selectors run 1, 2, 5, 9, 3, 4, 6, 7, 8, 0; sorting these rows
    // by digit would change the tab order.
    static const DialogTemplate tmpl{
        ControllerWindow,
        QT_TRANSLATE_NOOP("Templates", "Controller Configuration"),
        513,
        221,
        "MS Sans Serif",
        8,
        false,
        {
            VELK_CONTROL(ControllerOk, ControlKind::PushButton,
                         QT_TRANSLATE_NOOP("Templates", "OK"), 239, 191, 50, 14,
                         DefaultButton | TabStop),
            {-1, ControlKind::GroupBox, QT_TRANSLATE_NOOP("Templates", "Controller 1"), 13, 16, 245,
             166, StyleNone},
            {-1, ControlKind::GroupBox, QT_TRANSLATE_NOOP("Templates", "Controller 2"), 262, 16,
             244, 166, StyleNone},

            {-1, Label, QT_TRANSLATE_NOOP("Templates", "UP"), 21, 30, 14, 8, StyleNone},
            {-1, Label, QT_TRANSLATE_NOOP("Templates", "DOWN"), 21, 47, 25, 9, StyleNone},
            {-1, Label, QT_TRANSLATE_NOOP("Templates", "LEFT"), 21, 62, 18, 9, StyleNone},
            {-1, Label, QT_TRANSLATE_NOOP("Templates", "RIGHT"), 21, 77, 21, 8, StyleNone},
            {-1, Label, "A", 147, 30, 8, 10, StyleNone},
            {-1, Label, "B", 147, 46, 8, 10, StyleNone},
            {-1, Label, "C", 147, 62, 8, 10, StyleNone},
            {-1, Label, QT_TRANSLATE_NOOP("Templates", "Option"), 18, 94, 23, 10, StyleNone},
            {-1, Label, QT_TRANSLATE_NOOP("Templates", "Pause"), 125, 93, 23, 10, StyleNone},
            {-1, Label, "1", 17, 114, 8, 8, StyleNone},
            {-1, Label, "2", 17, 130, 8, 8, StyleNone},
            {-1, Label, "3", 17, 146, 8, 8, StyleNone},
            {-1, Label, "4", 17, 162, 8, 9, StyleNone},
            {-1, Label, "5", 97, 113, 8, 8, StyleNone},
            {-1, Label, "6", 97, 129, 8, 10, StyleNone},
            {-1, Label, "7", 97, 145, 8, 8, StyleNone},
            {-1, Label, "8", 97, 161, 8, 8, StyleNone},
            {-1, Label, "9", 177, 111, 8, 9, StyleNone},
            {-1, Label, "0", 177, 129, 8, 9, StyleNone},

            {-1, Label, QT_TRANSLATE_NOOP("Templates", "UP"), 279, 30, 14, 8, StyleNone},
            {-1, Label, QT_TRANSLATE_NOOP("Templates", "DOWN"), 279, 46, 25, 9, StyleNone},
            {-1, Label, QT_TRANSLATE_NOOP("Templates", "LEFT"), 279, 63, 18, 9, StyleNone},
            {-1, Label, QT_TRANSLATE_NOOP("Templates", "RIGHT"), 279, 79, 21, 8, StyleNone},
            {-1, Label, "A", 379, 30, 8, 10, StyleNone},
            {-1, Label, "B", 379, 46, 8, 10, StyleNone},
            {-1, Label, "C", 379, 62, 8, 10, StyleNone},
            {-1, Label, QT_TRANSLATE_NOOP("Templates", "Option"), 279, 95, 23, 10, StyleNone},
            {-1, Label, QT_TRANSLATE_NOOP("Templates", "Pause"), 377, 95, 23, 10, StyleNone},
            {-1, Label, "1", 275, 115, 8, 8, StyleNone},
            {-1, Label, "2", 275, 131, 8, 8, StyleNone},
            {-1, Label, "3", 275, 147, 8, 8, StyleNone},
            {-1, Label, "4", 275, 163, 8, 9, StyleNone},
            {-1, Label, "5", 333, 115, 8, 8, StyleNone},
            {-1, Label, "6", 333, 131, 8, 10, StyleNone},
            {-1, Label, "7", 333, 147, 8, 8, StyleNone},
            {-1, Label, "8", 333, 163, 8, 8, StyleNone},
            {-1, Label, "9", 395, 115, 8, 9, StyleNone},
            {-1, Label, "0", 395, 131, 8, 9, StyleNone},

            VELK_CONTROL(PadUp, Sel, "", 47, 27, 68, 11, TabStop),
            VELK_CONTROL(PadDown, Sel, "", 47, 43, 67, 11, TabStop),
            VELK_CONTROL(PadLeft, Sel, "", 47, 58, 68, 11, TabStop),
            VELK_CONTROL(PadRight, Sel, "", 47, 74, 67, 11, TabStop),
            VELK_CONTROL(PadA, Sel, "", 156, 25, 68, 11, TabStop),
            VELK_CONTROL(PadB, Sel, "", 156, 41, 67, 11, TabStop),
            VELK_CONTROL(PadC, Sel, "", 156, 57, 67, 11, TabStop),
            VELK_CONTROL(Pad1, Sel, "", 26, 110, 67, 12, TabStop),
            VELK_CONTROL(Pad2, Sel, "", 26, 127, 68, 11, TabStop),
            VELK_CONTROL(Pad5, Sel, "", 105, 110, 68, 11, TabStop),
            VELK_CONTROL(Pad9, Sel, "", 185, 110, 68, 11, TabStop),
            VELK_CONTROL(Pad3, Sel, "", 25, 143, 68, 11, TabStop),
            VELK_CONTROL(Pad4, Sel, "", 25, 158, 68, 11, TabStop),
            VELK_CONTROL(Pad6, Sel, "", 105, 125, 68, 11, TabStop),
            VELK_CONTROL(Pad7, Sel, "", 105, 143, 68, 11, TabStop),
            VELK_CONTROL(Pad8, Sel, "", 105, 158, 68, 11, TabStop),
            VELK_CONTROL(Pad0, Sel, "", 185, 125, 68, 11, TabStop),
            VELK_CONTROL(PadOption, Sel, "", 47, 94, 68, 11, TabStop),
            VELK_CONTROL(PadPause, Sel, "", 156, 92, 68, 11, TabStop),
        },
    };
    // The object lives until static objects are destroyed at exit, so callers may keep the
    // reference instead of copying the table.
    return tmpl;
}
