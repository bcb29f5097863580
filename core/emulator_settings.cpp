// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/emulator_settings.h"

#include <cstring>

// Expands the one key list, VELK_SETTINGS_KEYS, into a row table, a name lookup and a selector of
// fields by number. Because each expansion keeps the list's order, a number from settingsKeyIndex
// picks the same key in settingsKeys, settingsField and settingsValue, and settingsFieldIndex
// leads from a field back to that number. The tables are built on first use and only read after
// that.
const std::array<SettingsKey, kSettingsKeyCount>& settingsKeys() {
    static const std::array<SettingsKey, kSettingsKeyCount> keys = {{
#define VELK_KEY_ROW(key, width, tabs) {#key, width, tabs},
        VELK_SETTINGS_KEYS(VELK_KEY_ROW)
#undef VELK_KEY_ROW
    }};
    return keys;
}

int settingsKeyIndex(QByteArrayView name) {
    // Each name's length known beforehand: every line of every file read
    // looks its key up here.
    static const std::array<QByteArrayView, kSettingsKeyCount> names = {{
#define VELK_KEY_NAME(key, width, tabs) QByteArrayView(#key, qsizetype(sizeof #key - 1)),
        VELK_SETTINGS_KEYS(VELK_KEY_NAME)
#undef VELK_KEY_NAME
    }};
    for (int i = 0; i < kSettingsKeyCount; ++i) {
        if (name.size() == names[i].size() &&
            std::memcmp(name.data(), names[i].data(), std::size_t(name.size())) == 0)
            return i;
    }
    return -1;
}

FieldRef settingsField(EmulatorSettings& settings, int index) {
    // Counts the keys passed so far: for index 2 the first two tests fail and the third returns
    // its field.
    int i = 0;
#define VELK_FIELD_AT(key, width, tabs)                                                            \
    if (i++ == index)                                                                              \
        return settings.key.ref();
    VELK_SETTINGS_KEYS(VELK_FIELD_AT)
#undef VELK_FIELD_AT
    Q_ASSERT_X(false, "settingsField", "index out of range");
    return settings.ROMpath.ref();
}

const char* settingsValue(const EmulatorSettings& settings, int index) {
    return settingsField(const_cast<EmulatorSettings&>(settings), index).c_str();
}

int settingsFieldIndex(const EmulatorSettings& settings, const FieldRef& field) {
    for (int i = 0; i < kSettingsKeyCount; ++i) {
        // Compares pointers, not text, so two fields that hold equal values are still told apart.
        if (settingsValue(settings, i) == field.c_str())
            return i;
    }
    return -1;
}
