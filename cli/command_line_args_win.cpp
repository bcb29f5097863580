// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/command_line_args.h"

#include "core/file_name.h"

#include <windows.h>

#include <QCoreApplication>
#include <shellapi.h>

// The system keeps the command line as UTF-16, whatever the code page: it is
// read from there, before any application object exists, and a name given on
// it is held as the ROM scan holds the names it finds.
QStringList commandLineArguments(int, char**) {
    QStringList arguments;
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!words)
        return arguments;
    for (int i = 0; i < count; ++i) {
        QString word = QString::fromWCharArray(words[i]);
        // A path pasted with its quotes (Explorer's "Copy as path") where
        // quotes stay in the argument (\"C:\Games\VX\" in a shortcut, '"C:\..."'
        // in PowerShell): no Windows name holds a quote, so they go.
        if (i > 0 && word.size() >= 2 && word.startsWith(QLatin1Char('"')) &&
            word.endsWith(QLatin1Char('"')) && word.count(QLatin1Char('"')) == 2)
            word = word.mid(1, word.size() - 2);
        arguments << word;
    }
    LocalFree(words);
    return arguments;
}

// Arguments are held as the system gives them, UTF-16, as every text is.
QString asArgumentText(const QString& text) {
    return text;
}

QString strayQuoteHint(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i].contains(QLatin1Char('"')))
            return QCoreApplication::translate(
                       "CommandLine",
                       "The argument '%1' holds a double quote, which no Windows name "
                       "does: a backslash before a closing quote keeps the quote in "
                       "the argument. End a folder without its backslash "
                       "(\"C:\\Games\\VX\") or double it (\"C:\\Games\\VX\\\\\").")
                .arg(arguments[i]);
    }
    return QString();
}

QByteArray argumentBytes(const QString& argument) {
    return fileNameBytes(argument);
}
