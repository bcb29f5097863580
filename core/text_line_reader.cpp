#include "core/text_line_reader.h"

#include <QIODevice>

#include <algorithm>

bool readTextLine(QIODevice& device, QByteArray& line, qsizetype keep) {
    line.clear();
    bool readSome = false;
    bool hasNewline = false;
    // The line passes through a small buffer piece by piece; only what is
    // kept ever reaches the line.
    char piece[4096];
    while (!hasNewline) {
        const qint64 n = device.readLine(piece, qint64(sizeof piece));
        if (n <= 0)
            break;
        readSome = true;
        hasNewline = piece[n - 1] == '\n';
        const qsizetype body = qsizetype(hasNewline ? n - 1 : n);
        const qsizetype room = keep - line.size();
        if (room > 0)
            line.append(piece, std::min(body, room));
    }
    if (!readSome)
        return false;

    qsizetype end = line.size();
    while (end > 0 && line[end - 1] == '\r')
        --end;
    line.truncate(end);
    if (hasNewline)
        line.append('\n');
    return true;
}

IoResult readByteOrderMark(QIODevice& device) {
    const QByteArray head = device.peek(3);
    if (head == QByteArrayView("\xEF\xBB\xBF", 3)) {
        device.skip(3);
        return {};
    }
    // FF FE is also the start of UTF-32 LE's mark: as unreadable here.
    if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF"))
        return IoResult::failure(utf16Reason());
    return {};
}
