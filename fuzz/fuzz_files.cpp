// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

// Gives the fuzzers scratch files, raw bytes in and out, and one way to fail: the path, read and
// write helpers end in propertyBroken, which aborts, so callers have no error to check. The
// directory is made on the first call and serves the whole run; a repeated name gives the same
// path, so a new input overwrites the previous one.
QString fuzzPath(const char* name) {
    static QTemporaryDir dir;
    if (!dir.isValid())
        propertyBroken("no scratch directory", {});
    return QDir(dir.path()).filePath(QString::fromLatin1(name));
}

void writeFuzzFile(const QString& path, const uint8_t* data, size_t size) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        propertyBroken("cannot write the input file", path.toLocal8Bit());
}

QByteArray readFuzzFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        propertyBroken("cannot read a written file", path.toLocal8Bit());
    return file.readAll();
}

void propertyBroken(const char* what, const QByteArray& detail) {
    // Percent-encoding keeps NULs and control bytes of the detail readable, where %s would stop at
    // a NUL.
    std::fprintf(stderr, "property broken: %s\n%s\n", what, detail.toPercentEncoding().constData());
    std::abort();
}

bool startsAsUtf16(const QByteArray& file) {
    return file.startsWith("\xFF\xFE") || file.startsWith("\xFE\xFF");
}

QByteArrayList textLines(const QByteArray& file) {
    QByteArray ended;
    ended.reserve(file.size());
    for (qsizetype i = 0; i < file.size();) {
        if (file[i] != '\r') {
            ended += file[i++];
            continue;
        }
        qsizetype run = i;
        while (run < file.size() && file[run] == '\r')
            ++run;
        // "a\r\rb" becomes "a" and "b", but "a\r\r\nb" gives "a\r\r" and "b".
        if (run < file.size() && file[run] != '\n')
            ended += '\n';
        else
            ended += file.mid(i, run - i);
        i = run;
    }
    // Input ending in LF gives an empty last element.
    return ended.split('\n');
}
