// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/emulator_settings.h"
#include "core/io_result.h"
#include "core/settings_merge.h"
#include "services/launcher_state.h"

#include <QByteArray>
#include <QByteArrayView>

// The profile path of a ROM list entry: the settings directory "VELKcfg", the
// platform's separator, the entry less its last four characters, then ".pti".
QByteArray profilePathForEntry(QByteArrayView entry);

// Reads state.profilePath over the settings. A profile that is not there (nor can be:
// "VELKcfg" is a file) answers isMissing(); one that is there but cannot be
// read changes no setting. named, when given, receives the keys the profile
// names.
IoResult readGameProfile(EmulatorSettings& settings, LauncherState& state,
                         SettingsKeySet* named = nullptr);

// Writes the settings to state.profilePath; once written, they are the
// profile's base (state.profileBase).
IoResult writeGameProfile(const EmulatorSettings& settings, LauncherState& state,
                          const QByteArray* held = nullptr);
