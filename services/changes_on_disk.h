// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/emulator_settings.h"
#include "core/file_path.h"
#include "core/io_result.h"
#include "core/settings_merge.h"

#include <optional>

// Other programs write the files the launcher holds settings of: the emulator
// saves its own settings to vx.ini on exit, a second window or a "--launch"
// writes vx.ini and the profiles. Before the launcher uses or writes what it
// holds, it takes in what changed on disk since it last read or wrote a file
// (its base), so it never undoes a change it did not make. The merge's words
// (held, base, taken in, kept) are those of core/settings_merge.h.

struct TakenIn {
    IoResult read;       // how reading the file went
    SettingsKeySet keys; // the keys whose held values changed
    // The file's bytes as read, for a save under the same lock (saveSettings).
    std::optional<QByteArray> bytes;

    const QByteArray* held() const { return bytes ? &*bytes : nullptr; }
};

// Reads the configuration file at path afresh and takes into held what
// changed there since base, except the keys in kept (mergeSettings); base
// becomes what the file holds now. A file that cannot be read is not merged
// from and leaves base as it was: the result says why.
TakenIn takeInChangesOnDisk(EmulatorSettings& held, EmulatorSettings& base, const FilePath& path,
                            const SettingsKeySet& kept = {});

// Writes settings to path (writeEmulatorIni, with the bytes held as it read
// them under the same lock); once written, base is what the file holds. On a
// failure base stays as it was.
IoResult saveSettings(const EmulatorSettings& settings, EmulatorSettings& base,
                      const FilePath& path, const QByteArray* held = nullptr);
