// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layer/template_font.h"
#include "ui/layer/template_font_platform.h"

#include <QApplication>
#include <QFontDatabase>
#include <QString>

// Copies the application's font and replaces only its families and, when one is given, its point
// size, so weight and style carry over.
QFont templateFont(const char* family, int pointSize) {
    QFont font = QApplication::font();
    const QString name = family ? QString::fromLatin1(family) : QString();
    const bool systemDialogFont =
        name.compare(QLatin1String("MS Shell Dlg"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("MS Shell Dlg 2"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0;
    // The logical names are tested first, so one is replaced even where the font database lists
    // it; a null family arrives here as an empty name.
    if (systemDialogFont || name.isEmpty() || !QFontDatabase::hasFamily(name))
        font.setFamilies(systemDialogFamilies());
    else
        font.setFamilies({name});
    // Zero or less keeps the application's size, as QFont accepts only positive point sizes.
    if (pointSize > 0)
        font.setPointSize(pointSize);
    return font;
}
