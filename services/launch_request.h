// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/emulator_settings.h"

#include <QByteArray>
#include <QString>

// What shapes a launch beyond the settings: Sound, Fullscreen, Boot from
// bootrom and Show FPS are their settings' values, picked like any other.
struct LaunchOptions {
    bool dsp = false;             // the DSP box, which no setting stores
    bool settingsPerGame = false; // the game's profile is written too
};

// How a launch ended, from GO! or "--launch" alike: the window shows the
// error in a box, the command line prints it and exits with its status.
enum class LaunchOutcome {
    Started,
    NoRomSelected,    // no ROM list entry picked
    NotReady,         // vx.ini was not read at start-up (state.configRead), or cannot be read
    ConfigUnreadable, // vx.ini could not be read again; nothing was written or started
    NoEmulator,       // no emulator location is stored ("--launch" only)
    RomNotFound,      // the name is not a ROM image of the ROM directory
    RomGone,          // the picked ROM image is no longer in the ROM directory
    RomDirSilent,     // the ROM directory did not answer GO!'s check in time
    ConfigNotWritten, // vx.ini or the launch record could not be written; nothing was started
    StartFailed,      // the emulator could not be started
};

// The emulator's switches for settings, each after a blank, in the order the
// emulator has always been given them: " -sound -dsp -fullscreen -bootrom -showfps".
QByteArray launchSwitches(const EmulatorSettings& settings, bool dsp);

// The folder the emulator looks for the ROM in: the one settings name, from
// workingDirectory (the current directory when empty), absolute.
QString emulatorRomFolder(const EmulatorSettings& settings,
                          const QString& workingDirectory = QString());
