// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/library_file.h"

QString libraryFileDamage(const QString&) {
    // LoadLibrary refuses a damaged file itself.
    return QString();
}

bool libraryMayBindWithin() {
    // Each DLL's imports name the DLL they come from: nothing to choose.
    return false;
}
