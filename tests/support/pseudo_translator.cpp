// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pseudo_translator.h"

#include <QStringList>

#include <algorithm>

namespace {

QChar accented(QChar c) {
    static const QString plain = QStringLiteral("aeiouyAEIOUY");
    static const QString marked = QString::fromUtf8("äéîöüÿÄÉÎÖÜŸ");
    const qsizetype at = plain.indexOf(c);
    return at < 0 ? c : marked.at(at);
}

// Letters shaped as German and French ones are: wide, accented, with an
// ascender and a descender among them.
const QString& padding() {
    static const QString letters = QString::fromUtf8("ßçéñöüàþ");
    return letters;
}

QString pseudoLine(const QString& line) {
    qsizetype end = line.size();
    while (end > 0 && line.at(end - 1) == QLatin1Char(' '))
        --end;
    QString out;
    int shown = 0;
    for (qsizetype i = 0; i < end; ++i) {
        const QChar c = line.at(i);
        const QChar next = i + 1 < end ? line.at(i + 1) : QChar();
        if (c == QLatin1Char('%') &&
            (next.isDigit() || next == QLatin1Char('n') || next == QLatin1Char('L'))) {
            // An argument, "%L1" as well: kept whole.
            out += c;
            while (i + 1 < end && (line.at(i + 1).isDigit() || line.at(i + 1) == QLatin1Char('n') ||
                                   line.at(i + 1) == QLatin1Char('L')))
                out += line.at(++i);
            shown += 4; // an argument stands for a word
            continue;
        }
        if (c == QLatin1Char('&') && !next.isNull()) {
            // The marker and what it marks, or "&&", as they are.
            out += c;
            out += line.at(++i);
            ++shown;
            continue;
        }
        out += accented(c);
        ++shown;
    }
    if (shown == 0)
        return line;
    // Two fifths more, the brackets counted, and at least one letter in them.
    const int extra = std::max(4, (shown * 2 + 4) / 5);
    QString pad = QStringLiteral(" [");
    for (int i = 0; i < extra - 3; ++i)
        pad += padding().at(i % padding().size());
    pad += QLatin1Char(']');
    return out + pad + line.mid(end);
}

} // namespace

QString pseudoText(const QString& english) {
    QStringList lines = english.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = pseudoLine(line);
    return lines.join(QLatin1Char('\n'));
}

QString PseudoTranslator::translate(const char*, const char* sourceText, const char*, int) const {
    if (!sourceText || !*sourceText)
        return QString();
    return pseudoText(QString::fromUtf8(sourceText));
}
