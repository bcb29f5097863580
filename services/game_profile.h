#pragma once

#include "core/emulator_settings.h"
#include "core/launcher_state.h"

#include <QByteArray>
#include <QByteArrayView>

// The profile path of a ROM list entry: the settings directory "VELKcfg", the
// platform's separator, the entry less its last four characters, then ".pti".
QByteArray profilePathForEntry(QByteArrayView entry);

// Reads state.profilePath over the settings and derives the four check-box
// flags from the values now held. Returns true when the profile was found.
bool readGameProfile(EmulatorSettings& settings, LauncherState& state);

// Writes the settings to state.profilePath. Returns 1 on success.
int writeGameProfile(const EmulatorSettings& settings, const LauncherState& state);
