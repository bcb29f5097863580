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

QByteArray storedValue(QByteArrayView text, std::size_t width, bool pathValue) {
    qsizetype start = 0;
    while (start < text.size() && isSeparator(text[start]))
        ++start;
    qsizetype stop = start;
    if (pathValue) {
        stop = text.size();
    } else {
        while (stop < text.size() && !isSeparator(text[stop]))
            ++stop;
    }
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
