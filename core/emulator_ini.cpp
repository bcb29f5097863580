// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/emulator_ini.h"

#include "core/file_open.h"
#include "core/file_save.h"
#include "core/stored_value.h"
#include "core/text_line_reader.h"

#include <QFile>

namespace {

// The three folder and file keys come first in the key table. A path may hold
// blanks ("My Games"), so its value is the rest of the line, not one token.
bool isPathKey(int index) {
    return index < 3;
}

// Of a longer line only this much counts: the longest key, its blanks and
// tabs and the longest value (511 bytes and the newline), with room to spare
// to see that a value is longer than its field.
constexpr qsizetype kLineKept = 1024;

void applyLine(EmulatorSettings& settings, QByteArrayView line, bool lineEnded) {
    const qsizetype keyStart = skipSeparators(line, 0);
    const qsizetype keyStop = tokenEnd(line, keyStart);
    // A key alone on its line runs into the line end, and names no key.
    if (keyStop == keyStart || (lineEnded && keyStop == line.size()))
        return;
    const int index = settingsKeyIndex(line.sliced(keyStart, keyStop - keyStart));
    if (index < 0)
        return;

    FieldRef field = settingsField(settings, index);
    const StoredValueView value =
        storedValueView(line.sliced(keyStop), lineEnded, field.width(), isPathKey(index));
    // A key without any value (nothing, or only CRs before the end of the
    // file or a NUL) leaves its field as it was.
    if (!value.isEmpty())
        field.assignFitted(value.body, value.newline);
}

void readLines(EmulatorSettings& settings, QIODevice& device) {
    QByteArray line;
    while (readTextLine(device, line, kLineKept)) {
        const bool lineEnded = line.endsWith('\n');
        applyLine(settings, QByteArrayView(line).chopped(lineEnded ? 1 : 0), lineEnded);
    }
}

// The same lines in bytes held whole, from pos, split in place.
void readLines(EmulatorSettings& settings, QByteArrayView text, qsizetype pos = 0) {
    TextLine line;
    while (nextTextLine(text, pos, kLineKept, line))
        applyLine(settings, line.kept, line.hasNewline);
}

QByteArray configText(const EmulatorSettings& settings) {
    QByteArray text;
    // The keys, their tabs and short values: one allocation for most files.
    text.reserve(2048);
    const auto& keys = settingsKeys();
    for (int i = 0; i < kSettingsKeyCount; ++i) {
        const QByteArrayView value(settingsValue(settings, i));
        text.append(keys[i].name);
        for (int t = 0; t < keys[i].tabs; ++t)
            text.append('\t');
        text.append(value);
        // Every key gets a line of its own, even when its value carries no newline.
        if (!value.endsWith('\n'))
            text.append('\n');
    }
    return text;
}

} // namespace

namespace {

// Reads device's lines over settings, or nothing when it fails part way.
IoResult readFrom(QIODevice& device, EmulatorSettings& settings) {
    // Read into a copy: a read error part way must not leave half a file applied.
    EmulatorSettings read = settings;
    if (IoResult mark = readByteOrderMark(device); !mark)
        return mark;
    readLines(read, device);
    settings = read;
    return {};
}

// The same for bytes held whole.
IoResult readFrom(QByteArrayView text, EmulatorSettings& settings) {
    qsizetype pos = 0;
    if (IoResult mark = readByteOrderMark(text, pos); !mark)
        return mark;
    EmulatorSettings read = settings;
    readLines(read, text, pos);
    settings = read;
    return {};
}

// Up to most + 1 bytes of the file, in a buffer sized by what the file holds
// rather than by most: a settings file is a few hundred bytes.
std::optional<QByteArray> readUpTo(QFile& file, qsizetype most) {
    QByteArray bytes;
    qsizetype want = qBound(qsizetype(0), qsizetype(file.size()), most) + 1;
    qsizetype have = 0;
    for (;;) {
        bytes.resize(want);
        const qint64 n = file.read(bytes.data() + have, want - have);
        if (n < 0)
            return std::nullopt;
        have += qsizetype(n);
        if (n == 0 || have > most)
            break;
        if (have == want)
            want = std::min(want * 2, most + 1);
    }
    bytes.resize(have);
    return bytes;
}

} // namespace

IoResult readEmulatorIni(EmulatorSettings& settings, const FilePath& path,
                         std::optional<QByteArray>* bytes) {
    if (bytes)
        bytes->reset();
    QFile file;
    if (IoResult opened = openForReading(file, path); !opened)
        return opened;
    // Whole, when it is no larger than a settings file may be: the lines are
    // then split in place.
    std::optional<QByteArray> whole = readUpTo(file, kHeldFileMost);
    if (!whole || file.error() != QFileDevice::NoError)
        return IoResult::failure(file.errorString());
    if (whole->size() <= kHeldFileMost) {
        if (IoResult read = readFrom(*whole, settings); !read)
            return read;
        if (bytes)
            *bytes = std::move(*whole);
        return {};
    }
    if (!file.seek(0))
        return IoResult::failure(file.errorString());
    EmulatorSettings read = settings;
    const IoResult done = readFrom(file, read);
    // The line reader stops at an error as at the end; only the file can tell them apart.
    if (file.error() != QFileDevice::NoError)
        return IoResult::failure(file.errorString());
    if (done)
        settings = read;
    return done;
}

IoResult writeEmulatorIni(const EmulatorSettings& settings, const FilePath& path,
                          const QByteArray* held) {
    return saveFile(path, configText(settings), Links::FollowTrusted, held);
}

QByteArray emulatorIniText(const EmulatorSettings& settings) {
    return configText(settings);
}

void readEmulatorIniText(EmulatorSettings& settings, QByteArray text) {
    readLines(settings, text);
}

EmulatorSettings savedForm(const EmulatorSettings& settings) {
    // The writer's own text through the reader's own lines: no second account
    // of what a save keeps that could drift from theirs.
    EmulatorSettings read = settings;
    readLines(read, configText(settings));
    return read;
}
