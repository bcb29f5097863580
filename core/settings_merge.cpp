// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/settings_merge.h"

#include <cstring>

// Merges settings key by key, comparing values as exact text. With base 1 and held 2, a disk value
// of 1 leaves 2, while a disk value of 3 replaces it unless the key is kept.
EmulatorSettings mergeSettings(const EmulatorSettings& base, const EmulatorSettings& held,
                               const EmulatorSettings& disk, const SettingsKeySet& kept) {
    EmulatorSettings merged = held;
    for (int i = 0; i < kSettingsKeyCount; ++i) {
        if (!kept[i] && std::strcmp(settingsValue(disk, i), settingsValue(base, i)) != 0)
            settingsField(merged, i).assign(settingsValue(disk, i));
    }
    return merged;
}

SettingsKeySet differingKeys(const EmulatorSettings& a, const EmulatorSettings& b) {
    SettingsKeySet keys;
    for (int i = 0; i < kSettingsKeyCount; ++i)
        keys[i] = std::strcmp(settingsValue(a, i), settingsValue(b, i)) != 0;
    return keys;
}
