// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "res/dialog_template.h"
#include "ui/layer/layout_growth.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

class QWidget;

// Room for the texts of a template's controls. A template is laid out for the
// face it names, and the system's dialog font may set its texts wider (or a
// line taller) than their rectangles, where they would be cut. Where a
// label's, check box's or button's text does not fit its place in the font it
// paints with, the control takes what it lacks from the free space around it:
// across to the right, then to the left; a button first down, then up, and
// only then across, so that a column of buttons keeps its edges. Free space
// is what no other control takes, a gap away from it, inside the frame that
// holds the control or the dialog's surface. A text that fits stays as placed.
struct TextRoomInput {
    const std::vector<ControlTemplate>* controls;
    const std::vector<QWidget*>* rows;
    const std::vector<QString>* texts; // each row's text as given, before wrapping
    QRect surface;                     // the controls' parent's rectangle
    QSize gap;                         // kept to other controls and edges, in pixels
};

// Sets the geometry of each control whose text needs room, in template order,
// each one grown counting as taken for those after it.
void makeRoomForTexts(const TextRoomInput& input);

// Room beyond the free space, for texts longer than the template was laid out
// for (a translation's). With every control at its design place (places, the
// template's rectangles in pixels) and the surface at the design size, each
// control in template order takes its room as makeRoomForTexts gives it; where
// even all the free room around it does not hold its text, a strip is put in
// along its right edge as wide as the text still lacks, so that the controls
// beyond it move across and the frames and fields over it widen with it. A
// button whose text no width holds at its free height gets a strip along its
// bottom instead. A frame's title widens its frame the same way. No control
// grows beyond most. Answers the strips; each control is left at its grown
// place. A template whose texts fit needs none.
LayoutGrowth growForTexts(const TextRoomInput& input, const std::vector<QRect>& places, QSize most);

// Whether the control's text (for a button, as given, before wrapping) fits
// the control at that size.
bool textFits(const QWidget* control, const ControlTemplate& row, const QString& text, QSize size);

// The kinds of control whose text may take room to its right (or below, for a
// button): labels, check boxes and push buttons.
bool growsAcross(ControlKind kind);
