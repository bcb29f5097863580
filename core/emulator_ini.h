#pragma once

#include "core/emulator_settings.h"
#include "core/file_path.h"

// Reads a configuration file (vx.ini or a per-game profile) over the settings:
// only the keys the file names are replaced; the last occurrence wins.
// Returns 1 when the file could be opened (an empty file included), else 0 and
// nothing changes.
int ReadEmulatorIni(EmulatorSettings& settings, const FilePath& path);

// Replaces the file with the 36 key lines in file order, as saveFile() does
// (core/file_save.h): on any failure the previous file stays whole and 0 is
// returned.
int WriteEmulatorIni(const EmulatorSettings& settings, const FilePath& path);

// The settings as the file that WriteEmulatorIni makes of them reads back (a
// value gains its line end, a path loses blanks at its end): what a file holds
// once they have been saved to it.
EmulatorSettings savedForm(const EmulatorSettings& settings);
