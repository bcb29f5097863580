// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layer/file_types.h"
#include "ui/texts.h"

// Programs here carry no extension (the emulator is "vx"), and "*.*" would hide
// every name without a dot: the program type goes by the execute bit, and all
// files are "*". The emulator's folder is the current one.
FileTypes fileTypes(const QString& extension, const QString& description) {
    FileTypes types;
    if (extension == QLatin1String("exe")) {
        types.filters << description + QStringLiteral(" (*)");
        types.programs = true;
        types.startHere = true;
    } else if (!extension.isEmpty()) {
        types.filters << description + QStringLiteral(" ( *.") + extension + QStringLiteral(" )");
    }
    types.filters << UiText::tr(UiText::AllFiles) + QStringLiteral(" (*)");
    return types;
}
