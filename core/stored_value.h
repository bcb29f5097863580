// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstddef>

// The value a settings field of width keeps of text that follows its key on a
// configuration line, or of a picked list entry, taken as the configuration
// reader takes it: blanks and tabs before it skipped, then one token up to the
// next blank or tab (with the line's newline when it runs to the line end),
// or for a path (pathValue) the rest of the line. An embedded NUL ends the
// value and its line; the value is cut to the field (fitToField); and it
// never ends in what the next read of the written file would not give back:
// a CR (it would join the line end, CR LF) or, for a path, a blank or tab.
// So whatever is stored is written in a form that reads back the same. Empty
// when the text names no value at all.
QByteArray storedValue(QByteArrayView text, std::size_t width, bool pathValue);

// The same value without a copy, of a line's text without its line end
// (lineEnded: it had one): the value's bytes, a view into text, and whether
// it ends in a newline. Empty with no newline when storedValue is empty.
struct StoredValueView {
    QByteArrayView body;
    bool newline = false;
    bool isEmpty() const { return body.isEmpty() && !newline; }
};
StoredValueView storedValueView(QByteArrayView text, bool lineEnded, std::size_t width,
                                bool pathValue);

// The line's tokens are separated by blanks and tabs: the position of the
// first byte at or after pos that is not one, and of the first that is.
qsizetype skipSeparators(QByteArrayView text, qsizetype pos);
qsizetype tokenEnd(QByteArrayView text, qsizetype pos);
