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

QByteArray storedValue(QByteArrayView text, std::size_t width, bool pathValue) {
    const qsizetype start = skipSeparators(text, 0);
    const qsizetype stop = pathValue ? text.size() : tokenEnd(text, start);
    QByteArrayView raw = text.sliced(start, stop - start);
    if (const qsizetype nul = raw.indexOf('\0'); nul >= 0)
        raw = raw.first(nul);

    const bool hasNewline = raw.endsWith('\n');
    if (hasNewline)
        raw.chop(1);
    QByteArray value = withoutTrailing(raw, pathValue).toByteArray();
    if (hasNewline)
        value.append('\n');

    // A cut can leave a CR or a blank at the new end.
    value = fitToField(value, width);
    const bool keptNewline = value.endsWith('\n');
    if (keptNewline)
        value.chop(1);
    value.truncate(withoutTrailing(value, pathValue).size());
    if (keptNewline)
        value.append('\n');
    return value;
}
