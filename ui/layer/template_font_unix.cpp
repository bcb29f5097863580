// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layer/template_font_platform.h"

#include <QApplication>
#include <QFont>

// The desktop's interface font, which the toolkit takes for its own.
QStringList systemDialogFamilies() {
    return {QApplication::font().family()};
}

void useSystemDialogFont() {}
