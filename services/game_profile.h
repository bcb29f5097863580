#pragma once

#include "core/emulator_settings.h"
#include "core/io_result.h"
#include "core/launcher_state.h"
#include "core/settings_merge.h"

#include <QByteArray>
#include <QByteArrayView>

#include <functional>

// The profile path of a ROM list entry: the settings directory "VELKcfg", the
// platform's separator, the entry less its last four characters, then ".pti".
QByteArray profilePathForEntry(QByteArrayView entry);

// Reads state.profilePath over the settings and derives the four check-box
// flags from the values now held. A profile that is not there (nor can be:
// "VELKcfg" is a file) answers isMissing(); one that is there but cannot be
// read changes no setting. named, when given, receives the keys the profile
// names.
IoResult readGameProfile(EmulatorSettings& settings, LauncherState& state,
                         SettingsKeySet* named = nullptr);

// Writes the settings to state.profilePath; once written, they are the
// profile's base (state.profileBase).
IoResult writeGameProfile(const EmulatorSettings& settings, LauncherState& state);

// What a caller shows between the steps of a profile load. Any may be empty.
struct GameProfileLoadSteps {
    // vx.ini had changed on disk: these keys now hold its values.
    std::function<void(const SettingsKeySet& keys)> configTakenIn;
    // vx.ini could not be read again: nothing was taken in from it.
    std::function<void(const QString& message)> configUnreadable;
    std::function<void(const QByteArray& profilePath)> loading;  // before the read
    std::function<void(const QByteArray& profilePath)> notFound; // the read found none
    // A profile that is there could not be read, or the profile could not be
    // written: the text says which and why.
    std::function<void(const QString& message)> failed;
    std::function<void()> loaded; // the flags are derived; the write follows
};

// Selecting a ROM entry: first what changed in vx.ini since it was last read
// or written is taken in (takeInChangesOnDisk; the keys the user set and the
// ones the last profile brought are kept), then profilePath becomes the
// entry's profile, which is read over the settings when it exists; the keys
// it brings are state.fromProfile, and the user's earlier picks of them no
// longer count as touched; the four check-box flags follow the values now
// held; then the profile is written back with them, found or not. A profile
// that exists but cannot be read is never written over (until another entry
// is selected, state.profileNotRead says so). Returns whether a profile was read.
bool loadGameProfile(EmulatorSettings& settings, LauncherState& state, QByteArrayView entry,
                     const GameProfileLoadSteps& steps = {});
