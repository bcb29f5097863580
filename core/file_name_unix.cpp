// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/file_name.h"

#include <QFile>

// Converts between text and file-system bytes through QFile's encodeName and decodeName, for file
// names and settings paths alike. settingsPathFile skips text and keeps the bytes, and
// settingsPathBytes always holds a value here.
QByteArray fileNameBytes(const QString& name) {
    return QFile::encodeName(name);
}

QString fileNameText(QByteArrayView bytes) {
    return QFile::decodeName(bytes.toByteArray());
}

std::optional<QByteArray> settingsPathBytes(const QString& path) {
    return QFile::encodeName(path);
}

FilePath settingsPathFile(QByteArrayView bytes) {
    return bytes.toByteArray();
}

QString settingsPathText(QByteArrayView bytes) {
    return QFile::decodeName(bytes.toByteArray());
}
