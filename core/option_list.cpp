#include "core/option_list.h"

#include "core/file_open.h"
#include "core/text_field.h"
#include "core/text_line_reader.h"

#include <QFile>

#include <cstring>

QByteArray OptionListTable::entry(int index) const {
    if (index < 0 || index >= kOptionListCapacity)
        return {};
    return QByteArray(entries[index], qsizetype(qstrnlen(entries[index], kOptionEntryWidth)));
}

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

IoResult readOptionList(OptionListTable& table, const QString& fileName, int& count) {
    // The whole table is cleared, so no entry of an earlier list lingers.
    std::memset(table.entries, 0, sizeof table.entries);
    count = 0;

    // Regular files only: a FIFO at a list's name would hold the start for ever.
    QFile file;
    if (IoResult opened = openForReading(file, fileName); !opened)
        return opened;
    skipByteOrderMark(file);
    QByteArray line;
    while (count < kOptionListCapacity && readTextLine(file, line, kLineKept)) {
        const QByteArrayView token = firstToken(line);
        // A last line of nothing but spaces names no entry.
        if (token.isEmpty())
            continue;
        // An over-long entry is cut to fit and keeps its newline, the same
        // rule as every settings field.
        FieldRef(table.entries[count], kOptionEntryWidth).assign(token);
        ++count;
    }
    // The line reader stops at an error as at the end; only the file can tell them apart.
    if (file.error() != QFileDevice::NoError) {
        const IoResult failed = IoResult::failure(file.errorString());
        std::memset(table.entries, 0, sizeof table.entries);
        count = 0;
        return failed;
    }
    return {};
}
