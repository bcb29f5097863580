// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/long_words.h"

// Copies the text word by word, each pass taking one word and the blanks after it, and puts
// invisible breaks into the long words only. Forty letters without a separator get breaks after
// the 16th and the 32nd.
QString withLongWordsBreakable(const QString& text) {
    constexpr qsizetype kLongWord = 32;
    constexpr int kEvery = 16;
    const QChar zeroWidthSpace(0x200b);
    QString out;
    out.reserve(text.size() + text.size() / kEvery);
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = at;
        while (end < text.size() && !text.at(end).isSpace())
            ++end;
        if (end - at <= kLongWord) {
            out += QStringView(text).mid(at, end - at);
        } else {
            int sinceBreak = 0;
            for (qsizetype i = at; i < end; ++i) {
                const QChar c = text.at(i);
                out += c;
                ++sinceBreak;
                const bool separator = c == QLatin1Char('\\') || c == QLatin1Char('/') ||
                                       c == QLatin1Char('.') || c == QLatin1Char('_') ||
                                       c == QLatin1Char('-');
                // No break goes after the word's last character, where a blank or the end follows.
                // After a high surrogate the break waits for the low one, so a run can reach 17
                // units.
                if (i + 1 < end && !c.isHighSurrogate() && (separator || sinceBreak >= kEvery)) {
                    out += zeroWidthSpace;
                    sinceBreak = 0;
                }
            }
        }
        while (end < text.size() && text.at(end).isSpace())
            out += text.at(end++);
        at = end;
    }
    return out;
}
