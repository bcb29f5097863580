// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "res/dialog_template.h"

#include <QString>

#include <QMargins>

class QAbstractButton;
class QFontMetrics;
class QLabel;

// How a template's text shows on its control: mnemonic markers and wrapping.

// Static text shows "&x" as an underlined x and "&&" as "&"; a plain label
// has no mnemonics, so the markers are dropped unless the style is NoPrefix.
// This is also the text a screen reader reads for any control.
QString labelText(const QString& text, unsigned style);

// A button's text is mnemonic text; NoPrefix asks for every "&" as itself.
QString buttonText(const QString& text, unsigned style);

// Text for a label that is some control's buddy: the label then reads "&" as
// a marker, so each one shown is doubled and the label shows the same as one
// without a buddy.
QString buddyLabelText(const QString& shown);

// A Multiline button's text broken into lines to fit its width, once it has
// its size; until then the text as given.
QString fittedButtonText(const QAbstractButton* button, const QString& text, unsigned style);

// The button's text as it shows at a width: a Multiline one broken into lines
// to fit it.
QString buttonTextAtWidth(const QAbstractButton* button, const QString& text, unsigned style,
                          int width);

// Static text wraps at word breaks; in a label one line high a wrapped word
// would vanish, so such a label keeps its line and clips instead.
void fitLabelWrap(QLabel* label);

// How far the text's glyphs reach above its lines' boxes at the top and below
// them at the bottom: an accent over a capital (Ä, É) may rise past the
// font's ascent, where a control the height of its lines would cut it.
QMargins inkBeyondLines(const QFontMetrics& metrics, const QString& text);

// A one-line label just placed whose glyphs rise above its top reaches up by
// as much, its text staying where it was.
void fitLabelInk(QLabel* label);
