// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layer/file_types.h"
#include "ui/texts.h"

// On Windows a program is named by its extension, and "*.*" matches every name.
// The emulator's folder is the current one.
FileTypes fileTypes(const QString& extension, const QString& description) {
    FileTypes types;
    types.startHere = extension == QLatin1String("exe");
    if (!extension.isEmpty())
        types.filters << description + QStringLiteral(" ( *.") + extension + QStringLiteral(" )");
    types.filters << UiText::tr(UiText::AllFiles) + QStringLiteral(" (*.*)");
    return types;
}
