// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/rom_argument_platform.h"

#include <QDir>

#include <windows.h>

#include <string>

std::optional<QString> shortFileName(const QString& path) {
    const std::wstring wide = QDir::toNativeSeparators(path).toStdWString();
    std::wstring shortPath(MAX_PATH, L'\0');
    DWORD size = GetShortPathNameW(wide.c_str(), shortPath.data(), DWORD(shortPath.size()));
    if (size >= shortPath.size()) {
        shortPath.resize(size);
        size = GetShortPathNameW(wide.c_str(), shortPath.data(), DWORD(shortPath.size()));
    }
    if (size == 0 || size >= shortPath.size())
        return std::nullopt;
    shortPath.resize(size);
    const QString name =
        QString::fromStdWString(shortPath.substr(shortPath.find_last_of(L'\\') + 1));
    // A volume without short names (or with them turned off) gives the name back.
    const QString longName = QDir::fromNativeSeparators(path).section(QLatin1Char('/'), -1);
    if (name.isEmpty() || name == longName)
        return std::nullopt;
    return name;
}
