#pragma once

#include "core/emulator_settings.h"
#include "core/file_path.h"

// Reads a configuration file (vx.ini or a per-game profile) over the settings:
// only the keys the file names are replaced; the last occurrence wins.
// Returns 1 when the file could be opened (an empty file included), else 0 and
// nothing changes.
int readEmulatorIni(EmulatorSettings& settings, const FilePath& path);

// Replaces the file with the 36 key lines in file order, as saveFile() does
// (core/file_save.h): on any failure the previous file stays whole and 0 is
// returned.
int writeEmulatorIni(const EmulatorSettings& settings, const FilePath& path);
