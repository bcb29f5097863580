// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/rom_order.h"

#include "core/name_order.h"

#include <algorithm>
#include <tuple>

namespace {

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
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::optional<std::vector<int>> arrangedRows(const NameList& names, RomOrder order,
                                             const PlayHistory& history,
                                             const QSet<QByteArray>* favourites) {
    if (order == RomOrder::Name && !favourites)
        return std::nullopt;
    const std::size_t count = std::size_t(names.size());
    // Per row: 0 not shown, 1 shown in name order, 2 shown among the played.
    std::vector<char> kept(count, favourites ? 0 : 1);
    if (favourites) {
        for (const int row : rowsOfGames(names, *favourites))
            kept[std::size_t(row)] = 1;
    }
    struct Played {
        qint64 first;
        qint64 second;
        int row;
    };
    std::vector<Played> played;
    if (order != RomOrder::Name) {
        played.reserve(std::size_t(history.games.size()));
        for (auto it = history.games.constBegin(); it != history.games.constEnd(); ++it) {
            const int row = rowOf(names, it.key());
            if (row < 0 || !kept[std::size_t(row)])
                continue;
            kept[std::size_t(row)] = 2;
            const GamePlay& play = it.value();
            if (order == RomOrder::LastPlayed)
                played.push_back({play.lastStartedMs, 0, row});
            else
                played.push_back({play.runs, play.totalMs, row});
        }
        std::sort(played.begin(), played.end(), [](const Played& a, const Played& b) {
            return std::tie(b.first, b.second, a.row) < std::tie(a.first, a.second, b.row);
        });
    }
    std::vector<int> rows;
    rows.reserve(favourites ? played.size() + std::size_t(favourites->size()) : count);
    for (const Played& game : played)
        rows.push_back(game.row);
    for (std::size_t row = 0; row < count; ++row) {
        if (kept[row] == 1)
            rows.push_back(int(row));
    }
    return rows;
}
