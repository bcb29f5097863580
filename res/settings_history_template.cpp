// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "res/dialog_templates.h"

#include "res/resource_ids.h"

// A game's earlier settings, what bringing one back changes, and the other
// games to copy from; each list captioned by the label before it.
const DialogTemplate& settingsHistoryTemplate() {
    // Local to this function, and with no using directive here the window's own id below has to be
    // written with ResId::.
    constexpr ControlKind Label = ControlKind::Label;
    constexpr ControlKind List = ControlKind::ListBox;
    constexpr ControlKind Button = ControlKind::PushButton;
    // Each row is anchored top left, by VELK_CONTROL or by the field's default, so nothing follows
    // the edges if the window grows. The margins are plain arithmetic: the differences list ends
    // at 243 + 130 = 373 and Close at 316 + 57 = 373, both 7 short of the width of 380, so a new
    // width means placing them again. The lists are not Sorted, unlike the main window's ROM list:
    // entries keep the order they are added in. A row put between a label and its list would take
    // over the caption.
    static const DialogTemplate tmpl{
        ResId::SettingsHistoryWindow,
        QT_TRANSLATE_NOOP("Templates", "Settings history"),
        380,
        214,
        "MS Sans Serif",
        8,
        false,
        {
            VELK_CONTROL(HistoryVersionsLabel, Label,
                         QT_TRANSLATE_NOOP("Templates", "&Earlier settings:"), 7, 7, 230, 8,
                         StyleNone),
            VELK_CONTROL(HistoryVersions, List, "", 7, 17, 230, 112, TabStop | ScrollBarAlways),
            {-1, Label, QT_TRANSLATE_NOOP("Templates", "&What bringing it back changes:"), 243, 7,
             130, 8, StyleNone},
            VELK_CONTROL(HistoryDifferences, List, "", 243, 17, 130, 112, TabStop),
            VELK_CONTROL(HistoryRestore, Button, QT_TRANSLATE_NOOP("Templates", "&Restore"), 7, 134,
                         70, 14, TabStop | DefaultButton),
            VELK_CONTROL(HistoryReset, Button,
                         QT_TRANSLATE_NOOP("Templates", "Reset to &shared settings"), 82, 134, 100,
                         14, TabStop),
            {-1, Label, QT_TRANSLATE_NOOP("Templates", "Copy from another &game:"), 7, 154, 230, 8,
             StyleNone},
            VELK_CONTROL(HistoryGames, List, "", 7, 164, 230, 43, TabStop),
            VELK_CONTROL(HistoryCopy, Button, QT_TRANSLATE_NOOP("Templates", "&Copy its settings"),
                         243, 164, 80, 14, TabStop),
            VELK_CONTROL(HistoryClose, Button, QT_TRANSLATE_NOOP("Templates", "Close"), 316, 193,
                         57, 14, TabStop),
        },
    };
    return tmpl;
}
