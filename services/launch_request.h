// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/emulator_settings.h"
#include "core/io_result.h"
#include "core/launcher_state.h"
#include "core/product_names.h"
#include "core/settings_merge.h"
#include "services/rom_argument.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The check boxes that shape a launch.
struct LaunchOptions {
    bool sound = false;
    bool dsp = false;
    bool fullscreen = false;
    bool bootrom = false;
    bool showFps = false;
    bool settingsPerGame = false;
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

struct LaunchResult {
    LaunchOutcome outcome = LaunchOutcome::Started;
    QString error; // the text of the "Error" box for every outcome but Started
    // Keys whose values were taken in from vx.ini or the profile, changed on
    // disk since they were last read or written; the window shows them.
    SettingsKeySet takenIn;
    // A profile that could not be read again or written, the launch record:
    // told, but no reason to stop the game.
    QStringList warnings;
    // When Started through the waiter: the run's start as the play history
    // records it (endedRun, play_history.h); 0 when no run is recorded.
    qint64 runStartedMs = 0;
};

// The GO! command without its window: romEntry is the ROM list's picked entry
// (none when nothing is picked). Stores the four check-box values, takes in
// what changed on disk in the configuration file and (when asked) the profile
// since they were last read or written (takeInChangesOnDisk), builds the
// switches, writes the profile (when asked, and unless state.profileNotRead), the
// launch record (last_launch.h) and the configuration file, then starts
// exePath detached in workingDirectory (the current directory when empty)
// with the ROM name and switches.
//
// What is taken in: a change in the configuration file, unless the user set
// that key in the window (state.touched) or the game's profile brought it
// (state.fromProfile), and only when the last launch recorded was of this
// game: after another game's launch, vx.ini holds that game's settings, and
// with no record it is not known whose they are. A change in the profile, unless the user set that
// key or it was just taken in from the configuration file. The ROM directory is never taken in
// here.
//
// A configuration file that cannot be read again or written stops the launch
// before anything is written or started; a profile that cannot be read again
// is not written and the game starts with the settings held; a failed profile
// write is only told (warnings). A record that could not be written is
// removed, and where it still names another game the launch stops: vx.ini
// would otherwise hold this game's settings under that game's name, and its
// next launch would take them in.
//
// The ROM name on the command line is romArgument's for the folder vx.ini
// names (emulatorRomFolder); rom, worked out ahead for the same ROM and
// folder, is used as it is, so that the launch asks nothing of the ROM folder.
LaunchResult launchEmulator(EmulatorSettings& settings, LauncherState& state,
                            const std::optional<QByteArray>& romEntry, const LaunchOptions& options,
                            const QString& configPath = QStringLiteral(VELK_CONFIG_FILE),
                            const QString& workingDirectory = QString(),
                            const std::optional<RomArgument>& rom = std::nullopt);

// The folder the emulator looks for the ROM in: the one settings name, from
// workingDirectory (the current directory when empty), absolute.
QString emulatorRomFolder(const EmulatorSettings& settings,
                          const QString& workingDirectory = QString());
