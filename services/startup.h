#pragma once

#include "core/emulator_settings.h"
#include "core/io_result.h"
#include "core/launcher_state.h"
#include "services/location_store.h"

#include <QString>

// What the start-up finds and prepares in the emulator's directory (the
// current directory), without a window: the window and the command line
// both start from here and report the outcomes each in its own way.

// The settings directory "VELKcfg"; a file of that name counts as present.
bool settingsDirectoryExists();
// Creates it; a failure shows later, when a profile cannot be written.
void createSettingsDirectory();

// Copies vx.ini to vx.ini.BAK unless the backup exists: the first backup is
// kept for good. A missing vx.ini copies nothing.
void backupEmulatorConfig();

struct StartupRead {
    IoResult config; // how reading vx.ini went
    // The location store's answer; consulted only when vx.ini was read.
    LocationReadOutcome location = LocationReadOutcome::StoreMissing;
};

// Reads vx.ini over the settings, then, when it was read, the stored emulator
// location, and sets the launcher state for either case: the flags from the
// values read, or the defaults of a directory without a readable vx.ini.
StartupRead readStartupFiles(EmulatorSettings& settings, LauncherState& state);

// The texts for a vx.ini that cannot be read (with the reason) and a
// location store that cannot be opened.
QString configUnreadableMessage(const IoResult& result);
QString locationUnreadableMessage();
