// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program_file.h"

#include <windows.h>

#include <vector>

QString programFile() {
    // Long paths: up to 32,767 characters.
    std::vector<wchar_t> path(32768);
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
    if (length == 0 || length >= path.size())
        return QString();
    return QString::fromWCharArray(path.data(), int(length));
}

QString libraryFileDamage(const QString&) {
    // LoadLibrary refuses a damaged file itself.
    return QString();
}

bool libraryMayBindWithin() {
    // Each DLL's imports name the DLL they come from: nothing to choose.
    return false;
}
