#pragma once

#include "core/emulator_settings.h"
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
    // read or wrote them. A held value equal to its base is one the launcher
    // has not changed since, so a newer value on disk may take its place.
    EmulatorSettings configBase;
    EmulatorSettings profileBase;
    // The selected game's profile exists but could not be read: it is kept
    // as it is and never written over.
    bool profileKept = false;
};
