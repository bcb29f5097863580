// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/emulator_settings.h"

#include <bitset>

// A set of keys by their number in the key table (file order).
using SettingsKeySet = std::bitset<kSettingsKeyCount>;

// The words of the merge, used wherever the launcher takes in what other
// programs wrote (the emulator saving on exit, a second window, "--launch"):
// - held: the values the launcher holds in memory and writes next;
// - base: what a file held when the launcher last read or wrote it
//   (LauncherState::configBase, profileBase);
// - taken in: a key whose value on disk differs from its base was changed by
//   someone else since, and its disk value replaces the held one;
// - kept: a key whose held value stays whatever the disk holds: one set by the
//   user in this window (LauncherState::touched), one the selected game's
//   profile brought (fromProfile, against vx.ini), or one a caller keeps for
//   its own reason (at GO!, the ROM directory, and against the profile the
//   keys just taken in from vx.ini). The user's keys are recorded as they are
//   set, never guessed from equal values: a value picked back to what the
//   file held is still the user's.

// The held values once disk, read from a file whose base is base, is taken
// in: every key not kept whose disk value differs from its base takes that
// value; every other key keeps its held value.
EmulatorSettings mergeSettings(const EmulatorSettings& base, const EmulatorSettings& held,
                               const EmulatorSettings& disk, const SettingsKeySet& kept = {});

// The keys whose values differ between a and b.
SettingsKeySet differingKeys(const EmulatorSettings& a, const EmulatorSettings& b);
