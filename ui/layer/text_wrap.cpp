// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layer/text_wrap.h"

#include <QFontMetrics>
#include <QStringList>

// Fills lines greedily, word by word, measuring each candidate line whole; runs of blanks collapse
// to one, and empty text gives an empty string.
QString wrapToWidth(const QFontMetrics& metrics, const QString& text, int width) {
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList lines;
    QString line;
    for (const QString& word : words) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // Taking a line's first word unmeasured keeps an overwide word from leaving an empty line
        // before it.
        if (line.isEmpty() || metrics.horizontalAdvance(candidate) <= width) {
            line = candidate;
        } else {
            lines << line;
            line = word;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines.join(QLatin1Char('\n'));
}
