// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/text_line_reader.h"

#include <QIODevice>

#include <algorithm>

bool readTextLine(QIODevice& device, QByteArray& line, qsizetype keep) {
    line.clear();
    bool readSome = false;
    bool hasNewline = false;
    // The line passes through a small buffer piece by piece; only what is
    // kept ever reaches the line. Peeked first, so that no byte after the
    // line's end is taken from the device.
    char piece[4096];
    for (;;) {
        const qint64 n = device.peek(piece, qint64(sizeof piece));
        if (n <= 0)
            break;
        readSome = true;
        const char* stop =
            std::find_if(piece, piece + n, [](char c) { return c == '\n' || c == '\r'; });
        const qsizetype body = qsizetype(stop - piece);
        const qsizetype room = keep - line.size();
        if (room > 0)
            line.append(piece, std::min(body, room));
        const bool atEnd = stop != piece + n;
        const bool lf = atEnd && *stop == '\n';
        device.read(piece, body + (lf ? 1 : 0));
        if (lf) {
            hasNewline = true;
            break;
        }
        if (!atEnd)
            continue;
        // A run of CRs: the end of a CR LF (or of a CR CR LF, a file
        // converted twice), a line end of its own where no LF follows (a
        // file with old Mac line ends), nothing at the end of the file.
        char next = '\r';
        while (device.peek(&next, 1) == 1 && next == '\r')
            device.read(&next, 1);
        if (device.peek(&next, 1) == 1) {
            if (next == '\n')
                device.read(&next, 1);
            hasNewline = true;
        }
        break;
    }
    if (!readSome)
        return false;
    if (hasNewline)
        line.append('\n');
    return true;
}

bool nextTextLine(QByteArrayView text, qsizetype& pos, qsizetype keep, TextLine& line) {
    const qsizetype size = text.size();
    if (pos >= size)
        return false;
    const char* const data = text.data();
    const char* const start = data + pos;
    const char* const end = data + size;
    const char* const stop =
        std::find_if(start, end, [](char c) { return c == '\n' || c == '\r'; });
    line.kept =
        QByteArrayView(start, std::min(qsizetype(stop - start), std::max(keep, qsizetype(0))));
    line.hasNewline = false;
    pos = qsizetype(stop - data);
    if (stop == end)
        return true;
    if (*stop == '\n') {
        ++pos;
        line.hasNewline = true;
        return true;
    }
    // A run of CRs, read as readTextLine reads it.
    while (pos < size && data[pos] == '\r')
        ++pos;
    if (pos < size) {
        if (data[pos] == '\n')
            ++pos;
        line.hasNewline = true;
    }
    return true;
}

IoResult readByteOrderMark(QByteArrayView text, qsizetype& pos) {
    const QByteArrayView head = text.sliced(pos).first(std::min(text.size() - pos, qsizetype(3)));
    if (head == QByteArrayView("\xEF\xBB\xBF", 3)) {
        pos += 3;
        return {};
    }
    // FF FE is also the start of UTF-32 LE's mark: as unreadable here.
    if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF"))
        return IoResult::failure(utf16Reason());
    return {};
}

IoResult readByteOrderMark(QIODevice& device) {
    const QByteArray head = device.peek(3);
    qsizetype pos = 0;
    const IoResult mark = readByteOrderMark(head, pos);
    if (pos > 0)
        device.skip(pos);
    return mark;
}
