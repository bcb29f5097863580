// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/changes_on_disk.h"

#include "core/emulator_ini.h"

TakenIn takeInChangesOnDisk(EmulatorSettings& held, EmulatorSettings& base, const FilePath& path,
                            const SettingsKeySet& kept) {
    // Read over the base: a key the file no longer names has not changed.
    EmulatorSettings disk = base;
    TakenIn taken;
    taken.read = readEmulatorIni(disk, path, &taken.bytes);
    if (!taken.read)
        return taken;
    const EmulatorSettings merged = mergeSettings(base, held, disk, kept);
    taken.keys = differingKeys(held, merged);
    held = merged;
    base = disk;
    return taken;
}

IoResult saveSettings(const EmulatorSettings& settings, EmulatorSettings& base,
                      const FilePath& path, const QByteArray* held) {
    IoResult written = writeEmulatorIni(settings, path, held);
    if (written)
        base = savedForm(settings);
    return written;
}
