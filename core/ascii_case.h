// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>

// Letter case of file-name bytes, ASCII only: the bytes of other scripts and
// encodings stay as they are, so that matching never depends on a locale or
// on the bytes being valid text.
constexpr char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// Whether every byte is ASCII, so that the bytes are their own text in any
// encoding and fold by asciiLower.
inline bool isAscii(QByteArrayView bytes) {
    for (char c : bytes) {
        if (uchar(c) >= 0x80)
            return false;
    }
    return true;
}
