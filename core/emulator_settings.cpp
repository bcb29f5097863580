// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/emulator_settings.h"

const std::array<SettingsKey, kSettingsKeyCount>& settingsKeys() {
    static const std::array<SettingsKey, kSettingsKeyCount> keys = {{
#define VELK_KEY_ROW(key, width, tabs) {#key, width, tabs},
        VELK_SETTINGS_KEYS(VELK_KEY_ROW)
#undef VELK_KEY_ROW
    }};
    return keys;
}

int settingsKeyIndex(QByteArrayView name) {
    const auto& keys = settingsKeys();
    for (int i = 0; i < kSettingsKeyCount; ++i) {
        if (name == QByteArrayView(keys[i].name))
            return i;
    }
    return -1;
}

FieldRef settingsField(EmulatorSettings& settings, int index) {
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
        if (settingsValue(settings, i) == field.c_str())
            return i;
    }
    return -1;
}
