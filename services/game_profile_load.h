#pragma once

#include "core/emulator_settings.h"
#include "core/launcher_state.h"
#include "core/settings_merge.h"

#include <QByteArray>
#include <QByteArrayView>

#include <functional>

// What a caller shows between the steps of a profile load. Any may be empty.
struct GameProfileLoadSteps {
    // vx.ini had changed on disk: these keys now hold its values.
    std::function<void(const SettingsKeySet& keys)> configTakenIn;
    std::function<void(const QByteArray& profilePath)> loading;  // before the read
    std::function<void(const QByteArray& profilePath)> notFound; // the read found none
    // A profile that is there could not be read, or the profile could not be
    // written: the text says which and why.
    std::function<void(const QString& message)> failed;
    std::function<void()> loaded; // the flags are derived; the write follows
};

// Selecting a ROM entry: first what changed in vx.ini since it was last read
// or written is taken in (takeInChangesOnDisk), then profile_path becomes the
// entry's profile, which is read over the settings when it exists; the four
// check-box flags follow the values now held; then the profile is written back
// with them, found or not. A profile that exists but cannot be read is never
// written over (until another entry is selected, state.profile_kept says so).
// Returns whether a profile was read.
bool loadGameProfile(EmulatorSettings& settings, LauncherState& state, QByteArrayView entry,
                     const GameProfileLoadSteps& steps = {});
