// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/emulator_settings.h"
#include "core/file_path.h"
#include "core/io_result.h"
#include "services/launcher_state.h"
#include "services/location_store.h"

#include <QString>

#include <optional>

// What the start-up finds and prepares in the emulator's directory (the
// current directory), without a window: the window and the command line
// both start from here and report the outcomes each in its own way.

// The emulator's configuration file in the current directory, "vx.ini".
QString configFileName();

// The settings directory "VELKcfg"; a file of that name counts as present.
bool settingsDirectoryExists();
// Creates it; a failure shows later, when a profile cannot be written.
void createSettingsDirectory();

// Copies vx.ini to vx.ini.BAK unless anything is at that name: the first
// backup is kept for good. Called once vx.ini has been read; only a regular
// file is copied, through the safe save (core/file_copy.h). A missing vx.ini
// copies nothing and answers isMissing().
IoResult backupEmulatorConfig();

struct StartupRead {
    IoResult config; // how reading vx.ini went
    // The location store's answer.
    LocationReadOutcome location = LocationReadOutcome::StoreMissing;
    // Set when nothing was stored and the emulator beside vx.ini was taken
    // and stored: how storing it went.
    std::optional<IoResult> foundHere;
};

enum class EmulatorSearch {
    StoredOnly,   // the stored location or none
    StoredOrHere, // with nothing stored, the emulator in the current folder
};

// Reads vx.ini over the settings and the stored emulator location, and sets
// the launcher state for either case: the flags from the values read, or the
// defaults of a directory without a readable vx.ini, where the stored
// emulator alone is kept (exePath). With StoredOrHere, a
// first start in the emulator's own folder (vx.ini read, nothing stored)
// takes the emulator found there (emulatorIn) and stores it, as the first
// start from elsewhere does once the folder is chosen; an emulator the state
// already holds (chosen then, but not stored) is kept instead.
StartupRead readStartupFiles(EmulatorSettings& settings, LauncherState& state,
                             EmulatorSearch search = EmulatorSearch::StoredOnly);

// Whether folder (the current one when empty) holds vx.ini, the mark of the
// emulator's folder.
bool holdsEmulatorConfig(const FilePath& folder = QByteArray());

enum class EmulatorFolder {
    Here,    // the current folder holds vx.ini
    Entered, // it did not; the stored emulator's folder does and is now current
    Unknown, // neither: nothing stored, or the stored folder holds no vx.ini
    Gone,    // the stored emulator's folder no longer exists
};

// The folder of the stored emulator, or empty when none is stored.
QString storedEmulatorFolder();

// A launcher started elsewhere (a desktop menu starts it in the home folder)
// moves to the folder of the stored emulator, before it touches any file.
EmulatorFolder enterEmulatorFolder();

// The emulator in folder as an absolute file-system path: "vx" when it is an
// executable file, else "vx.exe" when present, else empty.
QByteArray emulatorIn(const FilePath& folder);
