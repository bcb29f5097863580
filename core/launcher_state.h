#pragma once

#include "core/emulator_settings.h"
#include "core/text_field.h"

// The launcher's own state beside the emulator settings. Text fields hold no
// line terminator.
struct LauncherState {
    TextField<512> exe_path;
    TextField<512> rom_dir;
    TextField<256> rom_name;
    TextField<512> profile_path;
    TextField<256> switches;
    int sound_on = 0;
    int dsp_on = 0;
    int bootrom_on = 0;
    int fullscreen_on = 0;
    int show_fps_on = 0;
    int exe_known = 0;
    int config_loaded = 0;
    // What vx.ini and the profile at profile_path held when the launcher last
    // read or wrote them. A held value equal to its base is one the launcher
    // has not changed since, so a newer value on disk may take its place.
    EmulatorSettings configBase;
    EmulatorSettings profileBase;
    // The selected game's profile exists but could not be read: it is kept
    // as it is and never written over.
    bool profile_kept = false;
};
