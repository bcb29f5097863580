// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTranslator>

// A made-up language whose every text is 40 % longer than the English, for
// the windows' layouts: each vowel takes an accent and each line a padding of
// accented letters in brackets, so that a text cut or run under another
// control shows. What code reads in a text stays as it is: the arguments
// %1...%9 and %n, a "&" mnemonic marker and the letter it marks, "&&", line
// breaks and the blanks that end a line.
QString pseudoText(const QString& english);

// Answers every text of every context in that language.
class PseudoTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }
};
