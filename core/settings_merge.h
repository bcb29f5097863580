#pragma once

#include "core/emulator_settings.h"

#include <bitset>

// A set of keys by their number in the key table (file order).
using SettingsKeySet = std::bitset<kSettingsKeyCount>;

// What the launcher goes on with once it sees disk in a file it last read or
// wrote as base, while it holds held: key by key, a value another program
// changed on disk since (disk differs from base) replaces the held one,
// unless the key is in kept, the launcher's own (set by the user in this
// window, or brought by the selected game's profile); every other key keeps
// its held value. Which keys are the launcher's own is recorded as they are
// set, never guessed from equal values: a value picked back to what the file
// held is still the user's.
EmulatorSettings mergeSettings(const EmulatorSettings& base, const EmulatorSettings& held,
                               const EmulatorSettings& disk, const SettingsKeySet& kept = {});

// The keys whose values differ between a and b.
SettingsKeySet differingKeys(const EmulatorSettings& a, const EmulatorSettings& b);
