#pragma once

#include "core/emulator_settings.h"
#include "core/io_result.h"
#include "core/launcher_state.h"
#include "core/product_names.h"
#include "core/settings_merge.h"

#include <QByteArray>
#include <QString>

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

enum class LaunchOutcome {
    Started,
    NoRomSelected,    // no ROM list entry picked
    NotReady,         // exeKnown or configLoaded is false
    ConfigNotWritten, // vx.ini could not be written; nothing was started
    StartFailed,      // the emulator could not be started
};

struct LaunchResult {
    LaunchOutcome outcome = LaunchOutcome::Started;
    QString error; // the text of the "Error" box for every outcome but Started
    // Keys whose values were taken in from vx.ini or the profile, changed on
    // disk since they were last read or written; the window shows them.
    SettingsKeySet takenIn;
    // A profile that could not be written: told, but no reason to stop the game.
    QString warning;
};

// The GO! command without its window: romEntry is the ROM list's picked entry
// (none when nothing is picked). Stores the four check-box values, takes in
// what changed on disk in the configuration file and (when asked) the profile
// since they were last read or written (takeInChangesOnDisk), builds the
// switches, writes the profile (when asked, and unless state.profileKept) and
// the configuration file, then starts exePath detached in workingDirectory
// (the current directory when empty) with the ROM name and switches. When the
// configuration file cannot be written nothing is started; a failed profile
// write is only told (warning).
LaunchResult launchEmulator(EmulatorSettings& settings, LauncherState& state,
                            const std::optional<QByteArray>& romEntry, const LaunchOptions& options,
                            const QString& configPath = QStringLiteral(VELK_CONFIG_FILE),
                            const QString& workingDirectory = QString());
