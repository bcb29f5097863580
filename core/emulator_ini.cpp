// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/emulator_ini.h"

#include "core/file_open.h"
#include "core/file_save.h"
#include "core/stored_value.h"
#include "core/text_line_reader.h"

#include <QBuffer>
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

void applyLine(EmulatorSettings& settings, const QByteArray& line) {
    const qsizetype keyStart = skipSeparators(line, 0);
    const qsizetype keyStop = tokenEnd(line, keyStart);
    if (keyStop == keyStart)
        return;
    const int index =
        settingsKeyIndex(QByteArrayView(line.constData() + keyStart, keyStop - keyStart));
    if (index < 0)
        return;

    FieldRef field = settingsField(settings, index);
    const QByteArray value =
        storedValue(QByteArrayView(line).sliced(keyStop), field.width(), isPathKey(index));
    // A key without any value (nothing, or only CRs before the end of the
    // file or a NUL) leaves its field as it was.
    if (!value.isEmpty())
        field.assign(value);
}

void readLines(EmulatorSettings& settings, QIODevice& device) {
    QByteArray line;
    while (readTextLine(device, line, kLineKept))
        applyLine(settings, line);
}

QByteArray configText(const EmulatorSettings& settings) {
    QByteArray text;
    const auto& keys = settingsKeys();
    for (int i = 0; i < kSettingsKeyCount; ++i) {
        const QByteArrayView value(settingsValue(settings, i));
        text.append(keys[i].name);
        text.append(QByteArray(keys[i].tabs, '\t'));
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

} // namespace

IoResult readEmulatorIni(EmulatorSettings& settings, const FilePath& path,
                         std::optional<QByteArray>* bytes) {
    if (bytes)
        bytes->reset();
    QFile file;
    if (IoResult opened = openForReading(file, path); !opened)
        return opened;
    if (bytes) {
        // Whole, when it is no larger than a settings file may be: the lines
        // are then read from its bytes.
        QByteArray whole = file.read(kHeldFileMost + 1);
        if (file.error() != QFileDevice::NoError)
            return IoResult::failure(file.errorString());
        if (whole.size() <= kHeldFileMost) {
            QBuffer buffer(&whole);
            buffer.open(QIODevice::ReadOnly);
            if (IoResult read = readFrom(buffer, settings); !read)
                return read;
            *bytes = std::move(whole);
            return {};
        }
        if (!file.seek(0))
            return IoResult::failure(file.errorString());
    }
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
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    readLines(settings, buffer);
}

EmulatorSettings savedForm(const EmulatorSettings& settings) {
    // The writer's own text through the reader's own lines: no second account
    // of what a save keeps that could drift from theirs.
    QByteArray text = configText(settings);
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    EmulatorSettings read = settings;
    readLines(read, buffer);
    return read;
}
