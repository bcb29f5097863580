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
