// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reads a stored value as a decimal integer: leading white space skipped, an
// optional sign, then digits up to the first non-digit; 0 when there are no
// digits. "1\n" gives 1, "yes\n" and "" give 0.
int valueAsNumber(const char* value);

// A check box's value: on when it reads as a number other than 0.
inline bool valueIsOn(const char* value) {
    return valueAsNumber(value) != 0;
}
