// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Three configuration files in one input, split at "%%": what a file held
// when it was last read or written (base), and the changes the launcher (held)
// and another program (disk) made to it since; a fourth part names the keys
// the launcher keeps as its own. For any of them: a kept key, or one whose
// disk value equals its base, keeps the held value, and any other gives the
// disk's; merging twice changes nothing; taking in the file just saved
// changes nothing, and a second save writes the same bytes.

#include "core/emulator_ini.h"
#include "core/product_names.h"
#include "core/settings_merge.h"
#include "fuzz_files.h"
#include "services/changes_on_disk.h"

#include <QByteArrayList>

#include <cstring>

namespace {

bool same(const EmulatorSettings& a, const EmulatorSettings& b) {
    return differingKeys(a, b).none();
}

// The file's settings read over from.
EmulatorSettings readOver(const EmulatorSettings& from, const QString& path,
                          const QByteArray& text) {
    writeFuzzFile(path, reinterpret_cast<const uint8_t*>(text.constData()), size_t(text.size()));
    EmulatorSettings read = from;
    if (!readEmulatorIni(read, path))
        propertyBroken("an existing file reads as missing", text);
    return read;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QString file = fuzzPath(VELK_CONFIG_FILE);
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QByteArrayList texts;
    qsizetype from = 0;
    for (qsizetype at; texts.size() < 3 && (at = input.indexOf("%%", from)) >= 0; from = at + 2)
        texts << input.mid(from, at - from);
    texts << input.mid(from);
    while (texts.size() < 4)
        texts << QByteArray();
    // A file saved as UTF-16 is refused whole (the config file fuzzer checks
    // that): there is nothing of it to merge.
    for (const QByteArray& text : texts)
        if (startsAsUtf16(text))
            return 0;
    SettingsKeySet kept;
    for (const QByteArray& name : texts[3].split(' '))
        if (const int index = settingsKeyIndex(name.trimmed()); index >= 0)
            kept[index] = true;

    // Held and disk start from the base, so most of their keys agree with it.
    const EmulatorSettings base = readOver(EmulatorSettings(), file, texts[0]);
    const EmulatorSettings held = readOver(base, file, texts[1]);
    const EmulatorSettings disk = readOver(base, file, texts[2]);

    const EmulatorSettings merged = mergeSettings(base, held, disk, kept);
    for (int i = 0; i < kSettingsKeyCount; ++i) {
        const bool changedOnDisk = std::strcmp(settingsValue(disk, i), settingsValue(base, i)) != 0;
        const char* expected = settingsValue(changedOnDisk && !kept[i] ? disk : held, i);
        if (std::strcmp(settingsValue(merged, i), expected) != 0)
            propertyBroken(settingsKeys()[i].name, settingsValue(merged, i));
    }
    if (!same(mergeSettings(base, merged, disk, kept), merged) ||
        !same(mergeSettings(disk, merged, disk), merged))
        propertyBroken("a second merge changed the result", {});

    // The same through the files, as the launcher does it.
    EmulatorSettings taken = held;
    EmulatorSettings movedBase = base;
    writeFuzzFile(file, reinterpret_cast<const uint8_t*>(texts[2].constData()),
                  size_t(texts[2].size()));
    const TakenIn in = takeInChangesOnDisk(taken, movedBase, file, kept);
    if (!in.read || !same(taken, merged) || !same(movedBase, disk) ||
        in.keys != differingKeys(held, merged))
        propertyBroken("taking in the file differs from the merge", {});

    if (!saveSettings(taken, movedBase, file))
        propertyBroken("save failed", {});
    const QByteArray saved = readFuzzFile(file);
    if (!same(movedBase, readOver(taken, file, saved)))
        propertyBroken("the base after a save is not what the file holds", saved);
    EmulatorSettings again = taken;
    if (takeInChangesOnDisk(again, movedBase, file).keys.any() || !same(again, taken))
        propertyBroken("taking in the file just saved changed the settings", saved);
    if (!saveSettings(again, movedBase, file) || readFuzzFile(file) != saved)
        propertyBroken("a second save wrote other bytes", saved);
    return 0;
}
