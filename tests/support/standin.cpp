// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "standin.h"

#include "core/file_name.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

QString standinPath() {
    return QStringLiteral(VELK_STANDIN_PATH);
}

QString waiterPath() {
    return QStringLiteral(VELK_WAITER_PATH);
}

QString recorderHostPath() {
    return QStringLiteral(VELK_RECORDER_HOST_PATH);
}

StandinRecord waitForStandinRecord(const QString& recordPath, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        QFile file(recordPath);
        // The first successful open ends the wait, whatever the parse gives. This relies on the
        // writer renaming a finished file into place.
        if (file.open(QIODevice::ReadOnly))
            return parseStandinRecord(file.readAll());
        // Checked after the open, so even a timeout of 0 gets one try.
        if (deadline.hasExpired())
            return {};
        QThread::msleep(20);
    }
}

namespace {

// Takes the next line (without its newline) from bytes at pos; false at the end.
bool takeLine(const QByteArray& bytes, qsizetype& pos, QByteArray& line) {
    const qsizetype end = bytes.indexOf('\n', pos);
    // Text without a closing newline counts as the end, and pos and line stay as they were.
    if (end < 0)
        return false;
    line = bytes.mid(pos, end - pos);
    pos = end + 1;
    return true;
}

} // namespace

StandinRecord parseStandinRecord(const QByteArray& bytes) {
    StandinRecord r;
    qsizetype pos = 0;
    QByteArray line;

    if (!takeLine(bytes, pos, line) || !line.startsWith("cwd "))
        return {};
    // In Qt's form, '/' between folders, as a test compares it.
    r.workingDirectory = QDir::fromNativeSeparators(fileNameText(line.mid(4)));

    if (!takeLine(bytes, pos, line) || !line.startsWith("argc "))
        return {};
    bool ok = false;
    const int argc = line.mid(5).toInt(&ok);
    if (!ok || argc < 0)
        return {};
    for (int i = 0; i < argc; ++i) {
        if (!takeLine(bytes, pos, line) || !line.startsWith("arg "))
            return {};
        r.argumentBytes << line.mid(4);
        r.arguments << fileNameText(line.mid(4));
    }

    if (!takeLine(bytes, pos, line))
        return {};
    // These lines are optional and may come in any order. The first other line ends the loop and
    // must be the ini line.
    for (;;) {
        if (line.startsWith("fds")) {
            r.inheritanceRecorded = true;
            for (const QByteArray& fd : line.mid(3).split(' ')) {
                if (!fd.isEmpty())
                    r.descriptors << fd.toInt();
            }
        } else if (line.startsWith("sigblk ")) {
            r.blockedSignals = line.mid(7).toULongLong(nullptr, 16);
        } else if (line.startsWith("sigign ")) {
            r.ignoredSignals = line.mid(7).toULongLong(nullptr, 16);
        } else {
            break;
        }
        if (!takeLine(bytes, pos, line))
            return {};
    }
    if (!line.startsWith("ini "))
        return {};
    if (line != "ini missing") {
        const qsizetype size = line.mid(4).toLongLong(&ok);
        // pos now stands just past the ini line, so "ini 26" needs exactly 26 bytes after it.
        if (!ok || size != bytes.size() - pos)
            return {};
        r.iniPresent = true;
        r.ini = bytes.mid(pos);
    }
    r.found = true;
    return r;
}
