// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core_test_files.h"

QString coreFixture(const QString& name) {
    return QStringLiteral(VELK_CORE_FIXTURES "/") + name;
}
