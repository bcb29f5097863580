// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/emulator_settings.h"
#include "core/settings_merge.h"
#include "core/text_field.h"

// The launcher's own state beside the emulator settings. Text fields hold no
// line terminator. The merge's words (held, base, taken in, kept) are those of
// core/settings_merge.h.
struct LauncherState {
    // Names and paths are held whole: an NTFS name holds 255 UTF-16
    // characters, up to 765 bytes of UTF-8, and a long path far more.
    TextField<4096> exePath; // the emulator to start; stored as "exe_path"
    TextField<512> romDir;   // the ROM directory shown and listed: ROMpath less its newline
    TextField<768> romName;  // the ROM list entry of the last GO!, the emulator's first argument
    TextField<1024> profilePath; // the selected game's profile, VELKcfg/<entry less extension>.pti
    TextField<256> switches;     // the switches of the last GO!, each after a blank (" -sound")
    // Sound, Fullscreen, Boot from bootrom and Show FPS are their settings'
    // values alone ("1\n" on, valueIsOn); DSP is the window's box alone.
    // vx.ini was read at start-up: GO! and the first ROM scan need it.
    bool configRead = false;
    // The bases: what vx.ini and the profile at profilePath held when the
    // launcher last read or wrote them.
    EmulatorSettings configBase;
    EmulatorSettings profileBase;
    // Kept against vx.ini and the profile: the keys the user picked, checked
    // or chose in the window since vx.ini was last written (and that the
    // selected game's profile has not replaced since).
    SettingsKeySet touched;
    // Kept against vx.ini: the keys whose values the selected game's profile
    // brought, other than vx.ini's, until vx.ini is written.
    SettingsKeySet fromProfile;
    // The selected game's profile was not read (it is there but could not be,
    // or another launcher held the folder): it is never written over until
    // another game is selected.
    bool profileNotRead = false;
};
