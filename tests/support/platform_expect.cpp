// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform_expect.h"

QByteArray withNativeLineEnds(QByteArray text) {
    return text.replace("\n", nativeLineEnd());
}
