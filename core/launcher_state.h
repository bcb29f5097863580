#pragma once

#include "core/emulator_settings.h"
#include "core/settings_merge.h"
#include "core/text_field.h"

// The launcher's own state beside the emulator settings. Text fields hold no
// line terminator.
struct LauncherState {
    TextField<512> exePath; // the emulator; stored as "exe_path"
    TextField<512> romDir;
    TextField<256> romName;
    TextField<512> profilePath;
    TextField<256> switches;
    bool soundOn = false;
    bool dspOn = false;
    bool bootromOn = false;
    bool fullscreenOn = false;
    bool showFpsOn = false;
    bool exeKnown = false;
    bool configLoaded = false;
    // What vx.ini and the profile at profilePath held when the launcher last
    // read or wrote them: a value on disk that differs from its base was
    // changed by someone else since.
    EmulatorSettings configBase;
    EmulatorSettings profileBase;
    // The keys the user picked, checked or chose in the window since vx.ini
    // was last written (and that the selected game's profile has not
    // replaced since): no change on disk replaces them.
    SettingsKeySet touched;
    // The keys whose values the selected game's profile brought, other than
    // vx.ini's: they stay the game's own against vx.ini until it is written.
    SettingsKeySet fromProfile;
    // The selected game's profile exists but could not be read: it is kept
    // as it is and never written over.
    bool profileKept = false;
};
