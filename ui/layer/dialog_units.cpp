// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layer/dialog_units.h"

#include <QFont>
#include <QFontMetrics>

#include <cstdlib>

DialogBaseUnits dialogBaseUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    // Letters 338 pixels wide in all give 13, then 14 / 2 = 7.
    const int alphabetWidth = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The width of the 52 letters halved twice over, rounded: (w / 26 + 1) / 2.
    return {(alphabetWidth / 26 + 1) / 2, metrics.height()};
}

// c must not be zero. The sign is set aside while rounding: -5 * 1 / 2 becomes (5 + 1) / 2 = 3,
// then -3.
int mulDiv(int a, int b, int c) {
    // Widened before multiplying, since the product may not fit an int.
    const long long product = static_cast<long long>(a) * b;
    const long long half = std::llabs(c) / 2;
    const bool negative = (product < 0) != (c < 0);
    const long long magnitude = (std::llabs(product) + half) / std::llabs(c);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

QRect dialogUnitsToPixels(const DialogBaseUnits& units, int x, int y, int width, int height) {
    const int left = mulDiv(x, units.x, 4);
    const int top = mulDiv(y, units.y, 8);
    // With units.x 6, x 1 and width 1 span 2 to 3, and a neighbour at 2 starts at 3.
    const int right = mulDiv(x + width, units.x, 4);
    const int bottom = mulDiv(y + height, units.y, 8);
    return QRect(left, top, right - left, bottom - top);
}
