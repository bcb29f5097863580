// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/command_line_args.h"

// Latin-1 maps every byte to one character and back, so no byte sequence is
// lost on the way through the parser, whatever its encoding.
QStringList commandLineArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLatin1(argv[i]);
    return arguments;
}

QByteArray argumentBytes(const QString& argument) {
    return argument.toLatin1();
}

QString asArgumentText(const QString& text) {
    return QString::fromLatin1(text.toLocal8Bit());
}

// A file name here may hold any byte but "/" and NUL, a quote as well.
QString strayQuoteHint(const QStringList&) {
    return QString();
}
