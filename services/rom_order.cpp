// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/rom_order.h"

#include "core/name_order.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace {

// Arranges the rows of a name list for display, optionally favourites only, with played games
// ahead of the rest. Games are found by binary search, so the list must already be in compareNames
// order. SteppedArrangement queues the favourites, then the played games; its steps look up a few
// at a time and mark kept_, and a last step assembles the rows. arrangedRows runs the same steps
// to their end in one go.
int rowOf(const NameList& names, QByteArrayView game) {
    int low = 0;
    int high = names.size();
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (compareNames(names.at(mid), game) < 0)
            low = mid + 1;
        else
            high = mid;
    }
    return low < names.size() && names.at(low) == game ? low : -1;
}

} // namespace

std::vector<int> rowsOfGames(const NameList& names, const QSet<QByteArray>& games) {
    std::vector<int> rows;
    rows.reserve(std::size_t(games.size()));
    for (const QByteArray& game : games) {
        if (const int row = rowOf(names, game); row >= 0)
            rows.push_back(row);
    }
    // A set hands out its games in no fixed order, so the ascending rows come from this sort.
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::optional<std::vector<int>> arrangedRows(const NameList& names, RomOrder order,
                                             const PlayHistory& history,
                                             const QSet<QByteArray>* favourites) {
    SteppedArrangement all(names, order, history,
                           favourites ? std::optional<QSet<QByteArray>>(*favourites) : std::nullopt,
                           std::numeric_limits<int>::max());
    while (!all.step()) {
    }
    return all.takeRows();
}

SteppedArrangement::SteppedArrangement(NameList names, RomOrder order, const PlayHistory& history,
                                       std::optional<QSet<QByteArray>> favourites, int gamesPerStep)
    : names_(std::move(names)), order_(order), favouritesOnly_(favourites.has_value()),
      perStep_(std::max(1, gamesPerStep)) {
    // The list's own order needs no rows: rows_ stays unset, which callers read as every row in
    // name order.
    if (order_ == RomOrder::Name && !favouritesOnly_) {
        done_ = true;
        return;
    }
    if (favourites)
        favourites_ = QList<QByteArray>(favourites->begin(), favourites->end());
    if (order_ != RomOrder::Name) {
        played_.reserve(history.games.size());
        for (auto it = history.games.constBegin(); it != history.games.constEnd(); ++it) {
            const GamePlay& play = it.value();
            // Both orders share one pair of keys, larger first: 3 runs totalling 500 ms give (3,
            // 500), a last start gives (its time, 0).
            played_.append({it.key(), order_ == RomOrder::LastPlayed
                                          ? std::pair<qint64, qint64>(play.lastStartedMs, 0)
                                          : std::pair<qint64, qint64>(play.runs, play.totalMs)});
        }
    }
}

bool SteppedArrangement::step() {
    if (done_)
        return true;
    if (kept_.empty() && names_.size() > 0)
        kept_.assign(std::size_t(names_.size()), favouritesOnly_ ? 0 : 1);
    const qsizetype total = favourites_.size() + played_.size();
    // The rows are put together in a step of their own.
    if (next_ == total) {
        assemble();
        return true;
    }
    // With 120 look-ups and 50 per step, three steps do 50, 50 and 20, and a fourth assembles.
    const qsizetype end = std::min(total, next_ + perStep_);
    for (; next_ < end; ++next_) {
        // Favourites are looked up first so that kept_ is complete before a played game is tested
        // against it.
        if (next_ < favourites_.size()) {
            if (const int row = rowOf(names_, favourites_.at(next_)); row >= 0)
                kept_[std::size_t(row)] = 1;
            continue;
        }
        const auto& [game, key] = played_.at(next_ - favourites_.size());
        const int row = rowOf(names_, game);
        if (row < 0 || !kept_[std::size_t(row)])
            continue;
        // The 2 keeps this row out of the name-order tail in assemble, so it is not listed twice.
        kept_[std::size_t(row)] = 2;
        found_.push_back({key.first, key.second, row});
    }
    return false;
}

void SteppedArrangement::assemble() {
    std::sort(found_.begin(), found_.end(), [](const Played& a, const Played& b) {
        // Swapping a and b for the keys alone sorts keys descending and rows ascending: (3, 900)
        // precedes (3, 500), and on equal keys row 2 precedes row 7.
        return std::tie(b.first, b.second, a.row) < std::tie(a.first, a.second, b.row);
    });
    std::vector<int> rows;
    rows.reserve(favouritesOnly_ ? std::size_t(favourites_.size()) + found_.size() : kept_.size());
    for (const Played& game : found_)
        rows.push_back(game.row);
    for (std::size_t row = 0; row < kept_.size(); ++row) {
        if (kept_[row] == 1)
            rows.push_back(int(row));
    }
    rows_ = std::move(rows);
    done_ = true;
}
