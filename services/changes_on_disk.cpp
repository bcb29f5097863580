#include "services/changes_on_disk.h"

#include "core/emulator_ini.h"

SettingsKeySet takeInChangesOnDisk(EmulatorSettings& held, EmulatorSettings& base,
                                   const FilePath& path, const SettingsKeySet& kept) {
    // Read over the base: a key the file no longer names has not changed.
    EmulatorSettings disk = base;
    if (!readEmulatorIni(disk, path))
        return {};
    EmulatorSettings merged = mergeSettings(base, held, disk);
    for (int i = 0; i < kSettingsKeyCount; ++i) {
        if (kept[i])
            settingsField(merged, i).assign(settingsValue(held, i));
    }
    const SettingsKeySet changed = differingKeys(held, merged);
    held = merged;
    base = disk;
    return changed;
}

IoResult saveSettings(const EmulatorSettings& settings, EmulatorSettings& base,
                      const FilePath& path) {
    IoResult written = writeEmulatorIni(settings, path);
    if (written)
        base = savedForm(settings);
    return written;
}
