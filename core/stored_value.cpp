// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/stored_value.h"

#include "core/text_field.h"

namespace {

bool isSeparator(char c) {
    return c == ' ' || c == '\t';
}

QByteArrayView withoutTrailing(QByteArrayView text, bool pathValue) {
    while (!text.isEmpty() && (text.back() == '\r' || (pathValue && isSeparator(text.back()))))
        text.chop(1);
    return text;
}

// The value's bytes are body and, with newline, a newline after it: one that
// ends them is set apart.
void splitNewline(QByteArrayView& body, bool& newline) {
    if (!newline && body.endsWith('\n')) {
        body.chop(1);
        newline = true;
    }
}

// Their end trimmed, the newline kept.
void trimEnd(QByteArrayView& body, bool& newline, bool pathValue) {
    splitNewline(body, newline);
    body = withoutTrailing(body, pathValue);
}

} // namespace

qsizetype skipSeparators(QByteArrayView text, qsizetype pos) {
    while (pos < text.size() && isSeparator(text[pos]))
        ++pos;
    return pos;
}

qsizetype tokenEnd(QByteArrayView text, qsizetype pos) {
    while (pos < text.size() && !isSeparator(text[pos]))
        ++pos;
    return pos;
}

StoredValueView storedValueView(QByteArrayView text, bool lineEnded, std::size_t width,
                                bool pathValue) {
    const qsizetype start = skipSeparators(text, 0);
    const qsizetype stop = pathValue ? text.size() : tokenEnd(text, start);
    QByteArrayView body = text.sliced(start, stop - start);
    // The line end belongs to the value when the value runs to it.
    bool newline = lineEnded && stop == text.size();
    if (const qsizetype nul = body.indexOf('\0'); nul >= 0) {
        body = body.first(nul);
        newline = false;
    }
    trimEnd(body, newline, pathValue);
    if (width < 2 || (body.isEmpty() && !newline))
        return {};

    // Cut to the field as fitToField cuts (core/text_field.h), by the bytes'
    // last one; a cut can leave a CR or a blank at the new end.
    splitNewline(body, newline);
    const qsizetype room = qsizetype(width) - 1;
    if (body.size() + (newline ? 1 : 0) > room) {
        if (newline && body.size() == room)
            newline = false;
        else
            body = body.first(newline ? room - 1 : room);
    }
    trimEnd(body, newline, pathValue);
    return {body, newline};
}

QByteArray storedValue(QByteArrayView text, std::size_t width, bool pathValue) {
    const bool lineEnded = text.endsWith('\n');
    const StoredValueView value =
        storedValueView(lineEnded ? text.chopped(1) : text, lineEnded, width, pathValue);
    QByteArray bytes;
    bytes.reserve(value.body.size() + 1);
    bytes.append(value.body);
    if (value.newline)
        bytes.append('\n');
    return bytes;
}
