// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a message box may break a long word: after its separators and at
// least every 16 characters, never inside a character of two UTF-16 units;
// short words are left whole.

#include "core/long_words.h"

#include <QTest>

class LongWordsTest : public QObject {
    Q_OBJECT

private slots:
    void breaks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // '|' for a break
        QTest::newRow("short words") << "Cannot start 'C:\\Games\\VX\\vx.exe': gone."
                                     << "Cannot start 'C:\\Games\\VX\\vx.exe': gone.";
        QTest::newRow("a long name")
            << "'" + QString(40, 'a') + "' here"
            << "'" + QString(15, 'a') + "|" + QString(16, 'a') + "|" + QString(9, 'a') + "' here";
        QTest::newRow("a long path") << "C:\\Program_Files\\velk-1.0.0.1-win64\\velk.exe"
                                     << "C:\\|Program_|Files\\|velk-|1.|0.|0.|1-|win64\\|velk.|exe";
        // An emoji at the 16th place: the break goes after its second half.
        const QString emoji = QString::fromUcs4(U"\U0001F3AE", 1);
        QTest::newRow("a character of two units")
            << QString(15, 'x') + emoji + QString(20, 'y')
            << QString(15, 'x') + emoji + "|" + QString(16, 'y') + "|" + QString(4, 'y');
    }
    void breaks() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(withLongWordsBreakable(text), expected.replace('|', QChar(0x200b)));
    }
};

QTEST_GUILESS_MAIN(LongWordsTest)
#include "long_words_test.moc"
