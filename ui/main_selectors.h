// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/emulator_settings.h"

#include <array>

// The five option selectors of the main window: where each is filled from,
// the settings field it edits, and the warning shown when its list cannot be read.
struct MainSelector {
    int id;
    const char* listFile;
    TextField<8> EmulatorSettings::*field;
    const char* warning;
};

// In the order the window fills them and a profile load reselects them.
const std::array<MainSelector, 5>& mainSelectors();
