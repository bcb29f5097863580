// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

#include <vector>

// A dialog described as data, measured in dialog units, as resource templates are.
enum class ControlKind {
    PushButton,
    CheckBox,  // automatic: a click toggles it
    Label,     // left-aligned static text
    EditField, // single-line, horizontally scrolling
    ListBox,   // a multi-row list box
    Selector,  // a list box one item high with arrows that step through the items
    GroupBox,
    StatusLine, // sunken, one line, no wrapping
};

enum ControlStyle : unsigned {
    StyleNone = 0,
    TabStop = 1u << 0,
    DefaultButton = 1u << 1,
    Disabled = 1u << 2,
    Multiline = 1u << 3,       // button text may wrap
    Sorted = 1u << 4,          // list box keeps added items in alphabetical order
    ScrollBarAlways = 1u << 5, // the scroll bar shows even when not needed
    NoPrefix = 1u << 6,        // "&" is shown as itself
};

// How a control of a resizable dialog follows its edges: anchored to the
// left and right it takes the extra width, to the right alone it moves with
// the right edge; the same for top and bottom. A control anchored to neither
// edge of a direction keeps its place from the left or the top.
enum ControlAnchor : unsigned {
    AnchorLeft = 1u << 0,
    AnchorTop = 1u << 1,
    AnchorRight = 1u << 2,
    AnchorBottom = 1u << 3,
    AnchorTopLeft = AnchorLeft | AnchorTop,
    AnchorTopRight = AnchorRight | AnchorTop,
    AnchorBottomLeft = AnchorLeft | AnchorBottom,
    AnchorBottomRight = AnchorRight | AnchorBottom,
};

struct ControlTemplate {
    int id; // -1 for a control no code addresses
    ControlKind kind;
    const char* text;
    int x, y, width, height; // dialog units
    unsigned style;
    // The edges the control follows when the dialog is resized (ControlAnchor).
    unsigned anchor = AnchorTopLeft;
    // The id's name in ResId (res/resource_ids.h), from which the control's
    // object name is derived; nullptr for none.
    const char* idName = nullptr;
};

// A template row for the control of id ResId::name, naming it by its id; it
// keeps its place from the top left.
#define VELK_CONTROL(name, ...)                                                                    \
    { ResId::name, __VA_ARGS__, AnchorTopLeft, #name }

// The same for a row that states its anchor after its style.
#define VELK_ANCHORED(name, ...)                                                                   \
    { ResId::name, __VA_ARGS__, #name }

struct DialogTemplate {
    int id;
    const char* caption;
    int width, height; // dialog units
    const char* fontFamily;
    int pointSize;
    bool minimizeBox;
    std::vector<ControlTemplate> controls; // template order is tab order
};
