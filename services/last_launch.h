// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/io_result.h"
#include "core/name_list.h"

#include <QByteArray>
#include <QList>

#include <optional>

// Which game the last launch in this emulator folder started, so that a
// change found in vx.ini can be told apart: one made after a launch of the
// game at hand (the emulator saving its settings) belongs to that game, one
// made by or after another game's launch does not. Kept beside the profiles
// as "VELKcfg/last-launch", whose whole contents are the launched game's
// profile path; the emulator never reads that folder, and vx.ini and the
// profiles gain no key of the launcher's own.

// The record's name.
QByteArray lastLaunchPath();

struct LastLaunch {
    IoResult read;   // how reading the record went; missing when none was ever made
    QByteArray game; // the profile path of the game last launched

    // Whether the record was read and names the game of profilePath: only
    // then is what vx.ini holds known to be that game's.
    bool names(const QByteArray& profilePath) const { return read.ok() && game == profilePath; }
};

LastLaunch readLastLaunch();

// Which of the listed ROM entries (bare names, in the list's order) the
// record names: the one whose profile path it holds. Nothing when none does,
// when two do (game.jag and game.zip share a profile), or without a record.
std::optional<int> lastLaunchedEntry(const LastLaunch& last, const NameList& entries);

// Records a launch of the game whose profile is at profilePath; written as
// every settings file is, so that a failed write leaves the old record whole.
IoResult recordLaunch(const QByteArray& profilePath);

// After a failed recordLaunch(profilePath): removes a record that names
// another game, so that it vouches for no vx.ini written after it. Answers
// whether no readable record is left that names another game.
bool forgetLastLaunch(const QByteArray& profilePath);
