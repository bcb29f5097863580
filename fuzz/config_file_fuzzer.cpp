// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as a configuration file: whatever is read fits its fields, one
// save reaches a fixed point (read, write, read, write: both writes hold the
// same bytes), the save neither shortens nor alters a value beyond giving it
// its line end, and a plain "key value" line whose value fits its field is
// read whole.

#include "core/emulator_ini.h"
#include "fuzz_files.h"

#include <QByteArrayList>

#include <cstring>

namespace {

QByteArray value(const EmulatorSettings& settings, int i) {
    return QByteArray(settingsValue(settings, i));
}

bool isSeparator(char c) {
    return c == ' ' || c == '\t';
}

// A byte a plain value is made of: printable, neither blank nor separator.
bool isPlain(char c) {
    return c > ' ' && c < 127;
}

// The value that the last line naming key must give when that line is plain
// ("key", separators, one plain token, then only CRs before its end) and
// short, and the token fits the field; empty when the check does not apply.
QByteArray expectedValue(const QByteArrayList& lines, const QByteArray& key, int width) {
    for (qsizetype n = lines.size() - 1; n >= 0; --n) {
        const QByteArray& line = lines[n];
        const bool hasNewline = n < lines.size() - 1;
        qsizetype pos = 0;
        while (pos < line.size() && isSeparator(line[pos]))
            ++pos;
        const qsizetype keyStart = pos;
        while (pos < line.size() && !isSeparator(line[pos]) && !(line[pos] == '\n'))
            ++pos;
        // The key token of a last line without newline has no newline either.
        if (line.mid(keyStart, pos - keyStart) != key || pos == line.size())
            continue;
        if (line.size() > 512)
            return {};
        while (pos < line.size() && isSeparator(line[pos]))
            ++pos;
        const qsizetype tokenStart = pos;
        while (pos < line.size() && isPlain(line[pos]))
            ++pos;
        const QByteArray token = line.mid(tokenStart, pos - tokenStart);
        while (pos < line.size() && line[pos] == '\r')
            ++pos;
        if (token.isEmpty() || pos != line.size() || token.size() > width - 1)
            return {};
        return hasNewline && token.size() < width - 1 ? token + '\n' : token;
    }
    return {};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QString input = fuzzPath("input.ini");
    static const QString first = fuzzPath("first.ini");
    static const QString second = fuzzPath("second.ini");
    writeFuzzFile(input, data, size);
    const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(size));

    const QByteArrayList lines = textLines(file);
    EmulatorSettings read;
    if (startsAsUtf16(file)) {
        if (readEmulatorIni(read, input))
            propertyBroken("a file saved as UTF-16 was read", file);
        return 0;
    }
    if (!readEmulatorIni(read, input))
        propertyBroken("an existing file reads as missing", file);
    for (int i = 0; i < kSettingsKeyCount; ++i) {
        const auto& key = settingsKeys()[i];
        const QByteArray v = value(read, i);
        if (v.size() >= key.width || (v.contains('\n') && v.indexOf('\n') != v.size() - 1))
            propertyBroken(key.name, v);
        const QByteArray expected = expectedValue(lines, key.name, key.width);
        if (!expected.isEmpty() && v != expected)
            propertyBroken("a plain value that fits was not read whole", key.name + (' ' + v));
    }

    if (!writeEmulatorIni(read, first))
        propertyBroken("first save failed", {});
    EmulatorSettings again;
    if (!readEmulatorIni(again, first))
        propertyBroken("saved file unreadable", {});
    for (int i = 0; i < kSettingsKeyCount; ++i) {
        const QByteArray before = value(read, i);
        const QByteArray after = value(again, i);
        const bool gainedLineEnd = !before.endsWith('\n') && after == before + '\n';
        if (after != before && !gainedLineEnd)
            propertyBroken(settingsKeys()[i].name, before + " became " + after);
    }
    if (!writeEmulatorIni(again, second))
        propertyBroken("second save failed", {});
    const QByteArray firstBytes = readFuzzFile(first);
    const QByteArray secondBytes = readFuzzFile(second);
    if (firstBytes != secondBytes)
        propertyBroken("second save differs from the first", firstBytes + "\n---\n" + secondBytes);
    return 0;
}
