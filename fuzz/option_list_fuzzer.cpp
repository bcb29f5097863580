// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as an option list: the reader keeps to its limits, every
// entry fits with its newline last and holds no space, a plain line gives
// its value whole, and an entry picked into a joypad or display field is
// saved in a form that the next read gives back unchanged.

#include "core/emulator_ini.h"
#include "core/option_list.h"
#include "core/stored_value.h"
#include "fuzz_files.h"

#include <QByteArrayList>

#include <algorithm>

namespace {

bool isPlain(char c) {
    return c > ' ' && c < 127;
}

// The entry a short line of one plain token (after leading spaces, before
// its newline) must give; empty when the check does not apply.
QByteArray expectedEntry(const QByteArray& line, bool hasNewline) {
    qsizetype pos = 0;
    while (pos < line.size() && line[pos] == ' ')
        ++pos;
    const QByteArray token = line.mid(pos);
    if (line.size() > 512 || token.isEmpty() || !std::all_of(token.begin(), token.end(), isPlain))
        return {};
    if (token.size() > kOptionEntryWidth - 1)
        return {};
    return hasNewline && token.size() < kOptionEntryWidth - 1 ? token + '\n' : token;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QString input = fuzzPath("list.lst");
    static const QString saved = fuzzPath("picked.ini");
    writeFuzzFile(input, data, size);
    const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(size));

    const OptionList list = readOptionList(input);
    if (startsAsUtf16(file)) {
        if (list.read || !list.entries.empty())
            propertyBroken("a list saved as UTF-16 was read", file);
        return 0;
    }
    if (!list.read)
        propertyBroken("an existing list reads as missing", file);
    const int count = int(list.entries.size());
    if (count > kOptionListCapacity)
        propertyBroken("count out of range", QByteArray::number(count));

    // Every line gives an entry, up to the table's size, but for a last line
    // of nothing but spaces; the file's plain lines give their values whole.
    const QByteArrayList lines = textLines(file);
    qsizetype lineCount = lines.size() - (lines.last().isEmpty() ? 1 : 0);
    for (qsizetype n = 0; n < lineCount && n < kOptionListCapacity; ++n) {
        const QByteArray expected = expectedEntry(lines[n], n < lines.size() - 1);
        if (!expected.isEmpty() && list.entries.value(n) != expected)
            propertyBroken("a plain line was not read whole", list.entries.value(n));
    }
    if (count > qMin<qsizetype>(lineCount, kOptionListCapacity))
        propertyBroken("more entries than lines", QByteArray::number(count));

    EmulatorSettings settings;
    for (int i = 0; i < count; ++i) {
        const QByteArray& entry = list.entries[i];
        if (entry.size() >= kOptionEntryWidth || entry.contains('\0'))
            propertyBroken("entry wider than a field holds", entry);
        if (entry.contains(' ') || (entry.contains('\n') && !entry.endsWith('\n')) ||
            entry.count('\n') > 1)
            propertyBroken("malformed entry", entry);

        // As a pick of the width selector and of a joypad selector; a few
        // entries are enough, each costs a save and a read.
        if (i >= 8)
            continue;
        settings.width.assign(storedValue(entry, settings.width.width, false));
        settings.joypad1_up.assign(storedValue(entry, settings.joypad1_up.width, false));
        if (!writeEmulatorIni(settings, saved))
            propertyBroken("save failed", {});
        EmulatorSettings next;
        if (!readEmulatorIni(next, saved))
            propertyBroken("saved file unreadable", {});
        for (const auto& [before, after] :
             {std::pair{settings.width.bytes(), next.width.bytes()},
              std::pair{settings.joypad1_up.bytes(), next.joypad1_up.bytes()}}) {
            if (after != before && !(!before.endsWith('\n') && after == before + '\n'))
                propertyBroken("a picked entry changed on saving", before + " became " + after);
        }
    }
    return 0;
}
