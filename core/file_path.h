// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// A file name as given: text (a chosen path, "vx.ini") or the file system's
// own bytes (a name read from a directory). On Linux and macOS a name is any
// run of bytes, valid UTF-8 or not; turned into text, a ROM named in Latin-1
// would lose its bytes, so a name given as bytes is opened as those bytes.
class FilePath {
public:
    FilePath(const QString& text) : text_(text), isText_(true) {}
    FilePath(const QByteArray& bytes) : bytes_(bytes) {}
    FilePath(const char* bytes) : bytes_(bytes) {}

    // The name as the file system's bytes, for the platform's own calls.
    QByteArray bytes() const;
    // The name as text, for Qt's file classes and for messages.
    QString text() const;

private:
    QByteArray bytes_;
    QString text_;
    bool isText_ = false;
};
