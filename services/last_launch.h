// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/emulator_settings.h"
#include "core/io_result.h"
#include "core/name_list.h"

#include <QByteArray>
#include <QList>

#include <optional>

// Which game the last launch in this emulator folder started, so that a
// change found in vx.ini can be told apart: one made after a launch of the
// game at hand (the emulator saving its settings) belongs to that game, one
// made by or after another game's launch does not. Kept beside the profiles
// as "VELKcfg/last-launch": the launched game's profile path, then a NUL
// (which no path holds) and the lines that launch wrote to vx.ini, so that
// what changed in the game's profile since can be told apart from what the
// emulator saved. A record of the path alone, as older versions wrote it,
// still names its game. The emulator never reads that folder, and vx.ini and
// the profiles gain no key of the launcher's own.

// The record's name.
QByteArray lastLaunchPath();

struct LastLaunch {
    IoResult read;   // how reading the record went; missing when none was ever made
    QByteArray game; // the profile path of the game last launched
    // What that launch wrote to vx.ini, where the record keeps it.
    std::optional<EmulatorSettings> written;
    QByteArray contents; // the record's bytes, to put it back as it was

    // Whether the record was read and names the game of profilePath: only
    // then is what vx.ini holds known to be that game's.
    bool names(const QByteArray& profilePath) const { return read.ok() && game == profilePath; }
};

LastLaunch readLastLaunch();

// Which of the listed ROM entries (bare names, in the list's order) the
// record names: the one whose profile path it holds. Nothing when none does,
// when two do (game.jag and game.zip share a profile), or without a record.
std::optional<int> lastLaunchedEntry(const LastLaunch& last, const NameList& entries);

// Records a launch of the game whose profile is at profilePath, which wrote
// written to vx.ini; saved as every settings file is, so that a failed write
// leaves the old record whole.
// held: the record's bytes as read under the same lock (saveFile).
IoResult recordLaunch(const QByteArray& profilePath, const EmulatorSettings& written,
                      const QByteArray* held = nullptr);

// Removes a record that names another game than profilePath's (or any
// record, when profilePath is empty), so that it vouches for no vx.ini
// written after it. Fails, with the reason, when a readable record naming
// another game is left.
IoResult forgetLastLaunch(const QByteArray& profilePath);

// Puts back a record read before (previous) that forgetLastLaunch removed:
// vx.ini was not written after all, so it still holds that game's settings.
IoResult restoreLastLaunch(const LastLaunch& previous);
