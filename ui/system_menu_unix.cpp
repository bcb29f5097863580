// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/system_menu.h"

void appendAboutToSystemMenu(QWidget*) {}

bool isAboutSystemCommand(const QByteArray&, void*) {
    return false;
}
