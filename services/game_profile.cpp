// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/game_profile.h"

#include "core/emulator_ini.h"
#include "core/product_names.h"
#include "services/changes_on_disk.h"

#include <QDir>

QByteArray profilePathForEntry(QByteArrayView entry) {
    // The last four characters are the extension with its dot as the scan
    // lists names, so game.jag and game.zip share one profile.
    const QByteArrayView name = entry.size() >= 4 ? entry.chopped(4) : entry;
    QByteArray path(VELK_SETTINGS_DIR);
    path += char(QDir::separator().toLatin1());
    path += name;
    path += ".pti";
    return path;
}

IoResult readGameProfile(EmulatorSettings& settings, LauncherState& state, SettingsKeySet* named) {
    // Read into an empty record: the reader sets only the keys the file names
    // (with a value), so those are the ones not empty after it.
    EmulatorSettings profile;
    const IoResult found = state.profilePath.isEmpty()
                               ? IoResult::missing()
                               : readEmulatorIni(profile, state.profilePath.bytes());
    SettingsKeySet keys;
    if (found) {
        for (int i = 0; i < kSettingsKeyCount; ++i) {
            keys[i] = *settingsValue(profile, i) != '\0';
            if (keys[i])
                settingsField(settings, i).assign(settingsValue(profile, i));
        }
    }
    if (named)
        *named = keys;
    return found;
}

IoResult writeGameProfile(const EmulatorSettings& settings, LauncherState& state,
                          const QByteArray* held) {
    if (state.profilePath.isEmpty())
        return IoResult::missing();
    // By its bytes: a ROM named in Latin-1 keeps a profile of its own.
    return saveSettings(settings, state.profileBase, state.profilePath.bytes(), held);
}
