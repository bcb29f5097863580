#pragma once

#include "core/emulator_settings.h"

#include <bitset>

// A set of keys by their number in the key table (file order).
using SettingsKeySet = std::bitset<kSettingsKeyCount>;

// What the launcher goes on with once it sees disk in a file it last read or
// wrote as base, while it holds held: key by key, a value the launcher has not
// changed since (held equals base) gives way to the file's, any other value is
// the launcher's own change and is kept. Another program's change of a key the
// launcher left alone survives, and the launcher's own change wins over it.
EmulatorSettings mergeSettings(const EmulatorSettings& base, const EmulatorSettings& held,
                               const EmulatorSettings& disk);

// The keys whose values differ between a and b.
SettingsKeySet differingKeys(const EmulatorSettings& a, const EmulatorSettings& b);
