#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstddef>

// The value a settings field of width keeps of raw value text: a token of a
// configuration line or a picked list entry (with the line's newline when it
// has one), or a path's rest of the line (pathValue). An embedded NUL ends
// the value and its line; the value is cut to the field (fitToField); and it
// never ends in what the next read of the written file would not give back:
// a CR (it would join the line end, CR LF) or, for a path, a blank or tab.
// So whatever is stored is written in a form that reads back the same. Empty
// when the text names no value at all.
QByteArray storedValue(QByteArrayView raw, std::size_t width, bool pathValue);
