// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/option_list.h"

#include "core/file_open.h"
#include "core/text_field.h"
#include "core/text_line_reader.h"

#include <QFile>

namespace {

// Of a longer line only this much counts: an entry (31 bytes) after any
// reasonable run of leading spaces.
constexpr qsizetype kLineKept = 1024;

// The line's first token, delimited by the space character only: tabs stay in
// the token, and with no space after it the token keeps the line's newline.
QByteArrayView firstToken(const QByteArray& line) {
    qsizetype start = 0;
    while (start < line.size() && line[start] == ' ')
        ++start;
    qsizetype stop = start;
    while (stop < line.size() && line[stop] != ' ')
        ++stop;
    return QByteArrayView(line.constData() + start, stop - start);
}

} // namespace

OptionList readOptionList(const QString& fileName) {
    OptionList list;
    // Regular files only: a FIFO at a list's name would hold the start for ever.
    QFile file;
    list.read = openForReading(file, fileName);
    if (!list.read)
        return list;
    list.read = readByteOrderMark(file);
    if (!list.read)
        return list;
    QByteArray line;
    while (list.entries.size() < kOptionListCapacity && readTextLine(file, line, kLineKept)) {
        const QByteArrayView token = firstToken(line);
        // A last line of nothing but spaces names no entry.
        if (token.isEmpty())
            continue;
        // An over-long entry is cut to fit and keeps its newline, the same
        // rule as every settings field.
        list.entries.append(fitToField(token, kOptionEntryWidth));
    }
    // The line reader stops at an error as at the end; only the file can tell them apart.
    if (file.error() != QFileDevice::NoError) {
        list.read = IoResult::failure(file.errorString());
        list.entries.clear();
    }
    return list;
}
