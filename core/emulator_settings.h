// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/settings_keys.h"
#include "core/text_field.h"

#include <QByteArrayView>

#include <array>

// The emulator's settings exactly as the configuration file holds them: one
// fixed-width field per key, in file order. Every value carries its own line
// terminator ("1\n"); a field never set is empty.
struct EmulatorSettings {
#define VELK_DECLARE_FIELD(key, width, tabs) TextField<width> key;
    VELK_SETTINGS_KEYS(VELK_DECLARE_FIELD)
#undef VELK_DECLARE_FIELD
};

// One row of the key table: the key, its field width and the tabs written after it.
struct SettingsKey {
    const char* name;
    int width;
    int tabs;
};

constexpr int kSettingsKeyCount = 36;

// The key table in file order.
const std::array<SettingsKey, kSettingsKeyCount>& settingsKeys();

// The number of the key named name, exactly as spelled, or -1.
int settingsKeyIndex(QByteArrayView name);

// The field of key number index (0 to 35, file order).
FieldRef settingsField(EmulatorSettings& settings, int index);
const char* settingsValue(const EmulatorSettings& settings, int index);
// The number of the key whose field of settings field is, or -1.
int settingsFieldIndex(const EmulatorSettings& settings, const FieldRef& field);
