// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "res/dialog_templates.h"

#include "res/resource_ids.h"
#include "res/strings.h"

// Describes the about box as constant data, built on the first call and shared by reference
// afterwards: a title marked for translation under the context "Templates", and two labels that
// take their texts from ResString.
const DialogTemplate& aboutBoxTemplate() {
    static const DialogTemplate tmpl{
        ResId::AboutBox,
        QT_TRANSLATE_NOOP("Templates", "About VELK"),
        235,
        61,
        "MS Sans Serif",
        8,
        false,
        {
            VELK_CONTROL(AboutVersionText, ControlKind::Label, ResString::AboutVersion, 38, 10, 135,
                         8, NoPrefix),
            VELK_CONTROL(AboutCreditText, ControlKind::Label, ResString::AboutCredit, 39, 26, 86,
                         11, StyleNone),
        },
    };
    return tmpl;
}
