// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/emulator_settings.h"
#include "core/file_path.h"
#include "core/io_result.h"

#include <optional>

// Reads a configuration file (vx.ini or a per-game profile) over the settings:
// only the keys the file names are replaced; the last occurrence wins.
// Succeeds when the whole file could be read (an empty file included). On any
// failure, a read that fails part way included, nothing changes: settings
// taken from half a file would later be written back as if they were whole.
// With bytes, a file of up to kHeldFileMost bytes read whole gives them its
// bytes, for a save that follows (writeEmulatorIni's held); else they are
// reset.
IoResult readEmulatorIni(EmulatorSettings& settings, const FilePath& path,
                         std::optional<QByteArray>* bytes = nullptr);
constexpr qsizetype kHeldFileMost = 1024 * 1024;

// Replaces the file with the 36 key lines in file order, as saveFile() does
// (core/file_save.h): on a failure the result gives the reason and what the
// file holds now.
// held: the file's bytes as read under the folder's lock (saveFile).
IoResult writeEmulatorIni(const EmulatorSettings& settings, const FilePath& path,
                          const QByteArray* held = nullptr);

// The text writeEmulatorIni writes, and the same lines read from text over
// the settings, for a copy of them kept inside another file.
QByteArray emulatorIniText(const EmulatorSettings& settings);
void readEmulatorIniText(EmulatorSettings& settings, QByteArray text);

// The settings as the file that writeEmulatorIni makes of them reads back (a
// value gains its line end, a path loses blanks at its end): what a file holds
// once they have been saved to it.
EmulatorSettings savedForm(const EmulatorSettings& settings);
