// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "res/dialog_template.h"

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

// Whether the control's text (for a button, as given, before wrapping) fits
// the control at that size.
bool textFits(const QWidget* control, const ControlTemplate& row, const QString& text, QSize size);
