// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "res/dialog_templates.h"

#include "res/resource_ids.h"

using namespace ResId;

namespace {
// ControlKind is a scoped enum, so its values can stand bare in the rows below only through
// aliases like these. The using directive puts the ResId constants into the same unqualified
// lookup: an alias spelled like an id, such as Sound or Width, would make a bare use of that name
// ambiguous.
constexpr ControlKind Button = ControlKind::PushButton;
constexpr ControlKind Check = ControlKind::CheckBox;
constexpr ControlKind Label = ControlKind::Label;
constexpr ControlKind Edit = ControlKind::EditField;
constexpr ControlKind List = ControlKind::ListBox;
constexpr ControlKind Sel = ControlKind::Selector;
constexpr ControlKind Group = ControlKind::GroupBox;
// A bare StatusLine already means ResId::StatusLine, the int 1017. The status row needs both: the
// id as the macro's first argument and this kind as its second.
constexpr ControlKind Status = ControlKind::StatusLine;
// Lets a caption longer than its control is wide break into lines, so the rows that use it are
// also taller: "Choose ROM directory" gets 48 by 22 units, while the one-line "About" is 14 high.
constexpr unsigned Wrap = Multiline;
// Sorted orders items as text, not as numbers: "512" and "1024", added in that order, end up with
// "1024" first. An item's index therefore says nothing about when it was added; find it by its
// text.
constexpr unsigned SelectorStyle = Sorted | TabStop;
// Grown, the ROM list takes the extra width and height, the path fields the
// extra width; the buttons beside the fields and everything right of the list
// move with the right edge, the buttons and the status line below the list
// with the bottom.
constexpr unsigned Stretch = AnchorLeft | AnchorRight | AnchorTop | AnchorBottom;
// Left and right together stretch the width, and top alone keeps the height. With the window 100
// units wider, the ROM directory field stays at x 13 and grows from 232 to 332, while its button,
// anchored top right, moves from 249 to 349, so the gap of 4 between them stays.
constexpr unsigned Wide = AnchorLeft | AnchorRight | AnchorTop;
// Without AnchorTop the control moves down instead of growing taller. The ROM list ends at 152 +
// 77 = 229 and the status line starts at 232; with the window 50 units higher they are at 279 and
// 282, still 3 apart.
constexpr unsigned WideBottom = AnchorLeft | AnchorRight | AnchorBottom;
} // namespace

// Each row with an id goes through VELK_ANCHORED, which fills in both the id and its name. The
// rows with id -1 are written out and stop after the anchor, so idName stays nullptr and no object
// name is derived for them. Row order is tab order, so moving a row changes keyboard navigation.
// mainWindowAnchors() lists the same anchors by position, without ids: a row added, removed or
// moved here puts the two lists out of step.
const DialogTemplate& mainWindowTemplate() {
    // Built on the first call and shared by all later ones. QT_TRANSLATE_NOOP only marks a text
    // and leaves it in English; the lookup in the context "Templates" happens later and matches
    // the exact text, trailing spaces as in "DSP " included. A group box is a row like any other,
    // with no link to the controls drawn inside it: moving one means moving them too, and their
    // anchors must agree with its own, as those of "Controller Config" and its button do.
    static const DialogTemplate tmpl{
        MainWindow,
        "Galedrift Front-End",
        463,
        264,
        "MS Sans Serif",
        8,
        true,
        {
            VELK_ANCHORED(Go, Button, "GO!", 397, 236, 50, 15, DefaultButton | TabStop,
                          AnchorBottomRight),
            VELK_ANCHORED(Cancel, Button, QT_TRANSLATE_NOOP("Templates", "Cancel"), 257, 236, 50,
                          14, TabStop, AnchorBottomRight),
            {-1, Label,
             QT_TRANSLATE_NOOP("Templates", "Please select emulator executable file \"vx.exe\""),
             13, 14, 152, 10, StyleNone, AnchorTopLeft},
            {-1, Label, QT_TRANSLATE_NOOP("Templates", "Choose ROM image to play"), 14, 138, 91, 10,
             StyleNone, AnchorTopLeft},
            VELK_ANCHORED(ExePathField, Edit, "", 13, 25, 231, 17, Disabled, Wide),
            VELK_ANCHORED(ChooseExecutable, Button,
                          QT_TRANSLATE_NOOP("Templates", "Choose executable"), 249, 20, 48, 22,
                          Wrap | TabStop, AnchorTopRight),
            VELK_ANCHORED(Sound, Check, QT_TRANSLATE_NOOP("Templates", "Sound"), 394, 150, 38, 11,
                          TabStop, AnchorTopRight),
            VELK_ANCHORED(Dsp, Check, QT_TRANSLATE_NOOP("Templates", "DSP "), 394, 163, 32, 12,
                          TabStop, AnchorTopRight),
            VELK_ANCHORED(Fullscreen, Check, QT_TRANSLATE_NOOP("Templates", "Fullscreen"), 314, 174,
                          47, 12, TabStop, AnchorTopRight),
            VELK_ANCHORED(ShowFps, Check, QT_TRANSLATE_NOOP("Templates", "Show FPS "), 314, 150, 48,
                          11, TabStop, AnchorTopRight),
            VELK_ANCHORED(BootFromBootrom, Check,
                          QT_TRANSLATE_NOOP("Templates", "Boot from bootrom"), 314, 163, 73, 10,
                          TabStop, AnchorTopRight),
            VELK_ANCHORED(About, Button, QT_TRANSLATE_NOOP("Templates", "About"), 330, 236, 50, 14,
                          DefaultButton, AnchorBottomRight),
            {-1, Label, QT_TRANSLATE_NOOP("Templates", "Choose ROM directory"), 13, 45, 89, 8,
             StyleNone, AnchorTopLeft},
            VELK_ANCHORED(RomDirField, Edit, "", 13, 57, 232, 16, Disabled, Wide),
            VELK_ANCHORED(ChooseRomDirectory, Button,
                          QT_TRANSLATE_NOOP("Templates", "Choose ROM directory"), 249, 51, 48, 22,
                          Wrap | TabStop, AnchorTopRight),
            VELK_ANCHORED(RomList, List, "", 14, 152, 233, 77, Sorted | TabStop, Stretch),
            VELK_ANCHORED(IncludeZipped, Check,
                          QT_TRANSLATE_NOOP("Templates", "include zipped roms "), 110, 138, 75, 8,
                          TabStop, AnchorTopLeft),
            VELK_ANCHORED(StatusLine, Status, "", 14, 232, 233, 12, StyleNone, WideBottom),
            VELK_ANCHORED(Rescan, Button, QT_TRANSLATE_NOOP("Templates", "Rescan"), 185, 135, 59,
                          15, TabStop, AnchorTopLeft),
            {-1, Group, QT_TRANSLATE_NOOP("Templates", "Command line options"), 305, 139, 143, 49,
             StyleNone, AnchorTopRight},
            {-1, Group, QT_TRANSLATE_NOOP("Templates", "Sound options"), 305, 14, 143, 79,
             StyleNone, AnchorTopRight},
            {-1, Label, QT_TRANSLATE_NOOP("Templates", "Frequency"), 309, 26, 33, 8, StyleNone,
             AnchorTopRight},
            VELK_ANCHORED(Frequency, Sel, "", 347, 23, 63, 11, SelectorStyle | ScrollBarAlways,
                          AnchorTopRight),
            {-1, Label, QT_TRANSLATE_NOOP("Templates", "Buffer Size"), 309, 48, 35, 8, StyleNone,
             AnchorTopRight},
            VELK_ANCHORED(BufferSize, Sel, "", 347, 44, 63, 11, SelectorStyle, AnchorTopRight),
            {-1, Label, QT_TRANSLATE_NOOP("Templates", "Latency"), 309, 75, 27, 9, StyleNone,
             AnchorTopRight},
            VELK_ANCHORED(Latency, Sel, "", 347, 70, 63, 11, SelectorStyle, AnchorTopRight),
            {-1, Label, QT_TRANSLATE_NOOP("Templates", "Choose Eprom directory"), 13, 78, 78, 10,
             StyleNone, AnchorTopLeft},
            VELK_ANCHORED(EepromField, Edit, "", 13, 88, 232, 16, Disabled | TabStop, Wide),
            VELK_ANCHORED(ChooseEeprom, Button,
                          QT_TRANSLATE_NOOP("Templates", "Choose Eprom directory"), 249, 80, 48, 26,
                          Wrap | TabStop, AnchorTopRight),
            {-1, Label,
             QT_TRANSLATE_NOOP("Templates",
                               "Choose bootrom (only choose if you have a Jaguar boot rom image)"),
             13, 106, 218, 9, StyleNone, AnchorTopLeft},
            VELK_ANCHORED(BootromField, Edit, "", 13, 116, 231, 16, Disabled | TabStop, Wide),
            VELK_ANCHORED(ChooseBootrom, Button,
                          QT_TRANSLATE_NOOP("Templates", "Choose bootrom directory"), 249, 110, 47,
                          25, Wrap | TabStop, AnchorTopRight),
            {-1, Group, QT_TRANSLATE_NOOP("Templates", "Controller Config"), 305, 191, 143, 39,
             StyleNone, AnchorBottomRight},
            VELK_ANCHORED(ConfigureControllers, Button,
                          QT_TRANSLATE_NOOP("Templates", "Configure Controllers"), 336, 203, 88, 17,
                          TabStop, AnchorBottomRight),
            {-1, Group, QT_TRANSLATE_NOOP("Templates", "Display"), 305, 95, 143, 42, StyleNone,
             AnchorTopRight},
            {-1, Label, QT_TRANSLATE_NOOP("Templates", "Width"), 311, 106, 22, 10, StyleNone,
             AnchorTopRight},
            VELK_ANCHORED(Width, Sel, "", 336, 103, 36, 11, SelectorStyle, AnchorTopRight),
            {-1, Label, QT_TRANSLATE_NOOP("Templates", "Height"), 379, 105, 20, 8, StyleNone,
             AnchorTopRight},
            VELK_ANCHORED(Height, Sel, "", 405, 103, 38, 11, SelectorStyle, AnchorTopRight),
            VELK_ANCHORED(SettingsPerGame, Check,
                          QT_TRANSLATE_NOOP("Templates", "Settings per game"), 253, 151, 46, 25,
                          Wrap | TabStop, AnchorTopRight),
        },
    };
    // The reference stays valid until the program ends, so callers may keep it.
    return tmpl;
}
