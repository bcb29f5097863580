// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

class QFont;

// The pixel size of one horizontal and one vertical dialog base unit: the
// font's average character width and its character height. A dialog unit is
// a quarter of the first horizontally and an eighth of the second vertically.
struct DialogBaseUnits {
    int x;
    int y;
};

DialogBaseUnits dialogBaseUnits(const QFont& font);

// a * b / c rounded to the nearest integer, halves away from zero.
int mulDiv(int a, int b, int c);

// Converts a rectangle's edges, as the platform does, so that adjacent
// rectangles stay adjacent after rounding.
QRect dialogUnitsToPixels(const DialogBaseUnits& units, int x, int y, int width, int height);
