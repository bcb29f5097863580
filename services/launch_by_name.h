#pragma once

#include "core/emulator_settings.h"
#include "core/launcher_state.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Starting one game by name without a window: what a start-up, a selection
// of the game in the ROM list and GO! would do, with the check boxes taken
// from the game's settings.

enum class GameLaunchOutcome {
    Started,
    NoConfig,         // vx.ini cannot be read in the current directory (named in the error)
    ConfigUnreadable, // vx.ini could not be read again before it was written; nothing started
    NoEmulator,       // no emulator location is stored
    RomNotFound,      // the name is not a ROM image of the ROM directory
    ConfigNotWritten, // vx.ini could not be written; nothing was started
    StartFailed,      // the emulator could not be started
};

struct GameLaunchResult {
    GameLaunchOutcome outcome = GameLaunchOutcome::Started;
    QString error; // what the window would say, for every outcome but Started
    // Told on the way, whatever the outcome: a profile that could not be read
    // or written.
    QStringList warnings;
};

// name is a ROM file name as the ROM list shows it (the scan lists .zip
// images too), that name without its extension when it fits one image only,
// either of them in any letter case when only one image fits so, or a path
// to one whose directory is the ROM directory. A miss names the closest
// images. Refusals name
// directories in full. Reads vx.ini and the stored location as the start-up
// does; once nothing stands in the way, prepares the settings directory and
// backup as the start-up does, loads and writes back the game's profile, and
// launches with sound, fullscreen, boot from bootrom and show FPS from the
// values now held, DSP as asked and the profile written at launch.
GameLaunchResult launchGameByName(EmulatorSettings& settings, LauncherState& state,
                                  const QByteArray& name, bool dsp);
