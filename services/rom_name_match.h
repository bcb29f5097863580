// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/name_list.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <memory>

// Which ROM images a name typed by a person stands for, among the names the
// ROM scan lists (.jag and .zip, file-system bytes).
struct RomNameMatch {
    // The images the name stands for: one to start, several to name, none
    // for a miss. Tried in turn, the first rule that finds any decides:
    // the exact file name, the exact name without its extension, then both
    // again with letter case ignored.
    QList<QByteArray> images;
    // On a miss, up to three names closest to the one typed, closest first:
    // those holding every typed word (core/word_match.h) before the others,
    // each by the fewest edits that turn one into the other, the list's
    // first among equals.
    QList<QByteArray> closest;
};

// How the names given are ordered, for what comes out in the list's order
// (several images, suggestions equally close): by their rows, or in any
// order, those few then put in the order a sorted scan would give them
// (core/name_order.h).
enum class RomNamesOrder { ByRow, Unsorted };

RomNameMatch matchRomName(const NameList& names, const QByteArray& typed,
                          RomNamesOrder order = RomNamesOrder::ByRow);

// The same over names handed over one at a time as a listing reads them:
// none is kept but the few that match or come closest, so a library of any
// size is looked through in one pass, with no list made of it.
class RomNameMatcher {
public:
    RomNameMatcher(const QByteArray& typed, RomNamesOrder order);
    ~RomNameMatcher();
    RomNameMatcher(const RomNameMatcher&) = delete;
    RomNameMatcher& operator=(const RomNameMatcher&) = delete;

    // The next name; row, its place in the list, counts with ByRow alone.
    void add(QByteArrayView image, int row = 0);
    RomNameMatch result() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
