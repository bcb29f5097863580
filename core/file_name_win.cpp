// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/file_name.h"

#include <windows.h>

#include <string>

QByteArray fileNameBytes(const QString& name) {
    return name.toUtf8();
}

QString fileNameText(QByteArrayView bytes) {
    return QString::fromUtf8(bytes);
}

std::optional<QByteArray> settingsPathBytes(const QString& path) {
    if (path.isEmpty())
        return QByteArray();
    // A system set to UTF-8 holds every path (and takes neither flag below).
    if (GetACP() == CP_UTF8)
        return path.toUtf8();
    const std::wstring wide = path.toStdWString();
    const int wideSize = int(wide.size());
    // No best-fit mapping: a character the code page lacks must be refused,
    // not written as '?' or as some look-alike naming another file.
    BOOL lossy = FALSE;
    const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wideSize,
                                         nullptr, 0, nullptr, &lossy);
    if (size <= 0 || lossy)
        return std::nullopt;
    QByteArray bytes(size, Qt::Uninitialized);
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wideSize, bytes.data(), size,
                        nullptr, &lossy);
    if (lossy)
        return std::nullopt;
    return bytes;
}

FilePath settingsPathFile(QByteArrayView bytes) {
    return settingsPathText(bytes);
}

QString settingsPathText(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return QString();
    const int size = MultiByteToWideChar(CP_ACP, 0, bytes.data(), int(bytes.size()), nullptr, 0);
    std::wstring wide(size_t(qMax(size, 0)), L'\0');
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), int(bytes.size()), wide.data(), size);
    return QString::fromStdWString(wide);
}
