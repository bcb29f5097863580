// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>

// Which ROM images a name typed by a person stands for, among the names the
// ROM scan lists (.jag and .zip, file-system bytes, in the list's order).
struct RomNameMatch {
    // The images the name stands for: one to start, several to name, none
    // for a miss. Tried in turn, the first rule that finds any decides:
    // the exact file name, the exact name without its extension, then both
    // again with letter case ignored.
    QList<QByteArray> images;
    // On a miss, up to three names closest to the one typed, closest first:
    // those holding every typed word (core/word_match.h) before the others,
    // each by the fewest edits that turn one into the other.
    QList<QByteArray> closest;
};

RomNameMatch matchRomName(const QList<QByteArray>& names, const QByteArray& typed);
