// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>

// The option selectors of both windows, each bound to one settings key: its
// pick goes to that key as the user's (GameSession::pick), and the key's
// value selects its item. One table for each window, one way through them.
struct SettingsSelector {
    int id;               // the control
    int key;              // the settings key it edits (settingsKeyIndex)
    std::size_t width;    // that key's field width
    const char* listFile; // where its items come from
    const char* warning;  // shown when that list cannot be read
};

// The main window's five, in the order it fills them and a profile load
// reselects them.
const std::array<SettingsSelector, 5>& mainSelectors();
// The controller window's 19, one per joypad 1 key, filled from "controls.lst".
const std::array<SettingsSelector, 19>& padSelectors();
