#include "core/text_line_reader.h"

#include <QIODevice>

bool readTextLine(QIODevice& device, QByteArray& line) {
    if (device.atEnd())
        return false;
    // readLine() without a limit returns the whole line: a long line is never
    // split into pieces that could be mistaken for lines of their own.
    line = device.readLine();
    if (line.isEmpty())
        return false;
    // CRs right before the LF belong to the line end, however many there are
    // (a file converted twice has two), so no value ever ends in a CR that
    // the next write and read would change.
    if (line.endsWith('\n')) {
        qsizetype end = line.size() - 1;
        while (end > 0 && line[end - 1] == '\r')
            --end;
        if (end < line.size() - 1) {
            line.truncate(end);
            line.append('\n');
        }
    }
    return true;
}
