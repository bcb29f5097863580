// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "res/dialog_template.h"

#include <vector>

class QLabel;
class QString;
class QWidget;

// A template's text (a control's, a caption) in the user's language: the
// English text itself where no translation is loaded.
QString templateText(const char* text);

// Widgets from a template's rows: each row's control of its kind, with its
// styles, its object name (from its id's name) and its focus policy, on the
// given parent. Texts are set by the dialog that shows them.
QWidget* buildControl(const ControlTemplate& control, QWidget* parent);

// The controls, one per row, as a dialog built them.
using TemplateRows = std::vector<QWidget*>;

// Of the buttons styled as default, the first in template order answers Enter.
void setDefaultButton(const std::vector<ControlTemplate>& controls, const TemplateRows& rows);

// Frames drawn around other controls stay beneath them.
void lowerFrames(const std::vector<ControlTemplate>& controls, const TemplateRows& rows);

// Tab order is template order; answers the first enabled tab stop.
QWidget* chainTabStops(const std::vector<ControlTemplate>& controls, const TemplateRows& rows);

// An edit field, list or selector has no text of its own: the label that
// captions it names it, and becomes its buddy, as screen readers pair them.
// That label is the nearest before it in template order, but among those
// beside the control (to its left on the same line, or above it over the same
// columns) where there are any, since a template may list a control's label
// long before it or put another label in between. A label captioning several
// controls is the buddy of the first. Answers each row's caption, or nullptr.
std::vector<QLabel*> setCaptionBuddies(const std::vector<ControlTemplate>& controls,
                                       const TemplateRows& rows);
