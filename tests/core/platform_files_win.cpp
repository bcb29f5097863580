// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform_files.h"

bool withFileSizeLimit(long long, const std::function<void()>&) {
    return false;
}

bool makeNonRegularFile(const QString&, const QByteArray&) {
    return false;
}
