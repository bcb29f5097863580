// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/rom_argument_platform.h"

// Names here are bytes, passed as they are: no short names.
std::optional<QString> shortFileName(const QString&) {
    return std::nullopt;
}

bool readsUnicodeCommandLine(const QString&) {
    return true;
}
