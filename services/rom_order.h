// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/name_list.h"
#include "services/play_history.h"

#include <QByteArray>
#include <QSet>

#include <optional>
#include <vector>

// The orders the ROM list can show its entries in. Name is the list's own
// (core/name_order.h); the others put the games played first, the latest
// start or the most runs (then the longest time) first, and the games never
// played after them in name order.
enum class RomOrder { Name, LastPlayed, MostPlayed };

// The rows of names (a list in name order, as the ROM scan gives it) that
// hold these games, ascending; a game the list does not hold has none. A
// look-up per game, whatever the list's length.
std::vector<int> rowsOfGames(const NameList& names, const QSet<QByteArray>& games);

// The rows of names to show, top to bottom, in order, and only those of
// favourites when given; nothing for every row in name order.
std::optional<std::vector<int>> arrangedRows(const NameList& names, RomOrder order,
                                             const PlayHistory& history,
                                             const QSet<QByteArray>* favourites = nullptr);

// The games looked up in one step of a SteppedArrangement: a look-up compares
// a name a score of times in a million, so a step takes about a millisecond.
constexpr int kGamesPerArrangeStep = 50;

// arrangedRows made a step at a time, so that a window arranging a long list
// goes back to its events between steps. It holds its own copy of the list
// (the list's buffers shared, not copied), so the list it was made from may
// change or go meanwhile.
class SteppedArrangement {
public:
    SteppedArrangement(NameList names, RomOrder order, const PlayHistory& history,
                       std::optional<QSet<QByteArray>> favourites,
                       int gamesPerStep = kGamesPerArrangeStep);

    // Does the next part, the look-ups of a few games or putting the rows
    // together: true once the rows are there.
    bool step();
    bool isDone() const { return done_; }
    // Once done: arrangedRows's answer.
    std::optional<std::vector<int>> takeRows() { return std::move(rows_); }

private:
    struct Played {
        qint64 first;
        qint64 second;
        int row;
    };

    void assemble();

    NameList names_;
    RomOrder order_;
    bool favouritesOnly_;
    // The games to look up: the favourites first, then the played ones with their keys.
    QList<QByteArray> favourites_;
    QList<std::pair<QByteArray, std::pair<qint64, qint64>>> played_;
    qsizetype next_ = 0;
    int perStep_;
    std::vector<char> kept_; // per row: 0 not shown, 1 in name order, 2 among the played
    std::vector<Played> found_;
    bool done_ = false;
    std::optional<std::vector<int>> rows_;
};
