// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distinct_settings.h"

EmulatorSettings distinctSettings(int first, const QByteArray& tag) {
    EmulatorSettings settings;
    for (int i = 0; i < kSettingsKeyCount; ++i)
        settingsField(settings, i).assign(tag + QByteArray::number(first + i) + '\n');
    return settings;
}
