// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ordinary_user.h"

// A read-only attribute does not stop files being created in a directory.
std::optional<QStringList> commandAsOrdinaryUser(const QStringList&) {
    return std::nullopt;
}

// Every user may run what the build made.
QString usableByAnyone(const QString& program, const QString&) {
    return program;
}
