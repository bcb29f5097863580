// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/name_order.h"

#include <QTest>

class NameOrderTest : public QObject {
    Q_OBJECT

private slots:
    void compareNames_data() {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<int>("sign");

        // Plain byte order would say the opposite, since 'B' (0x42) comes before 'a' (0x61).
        QTest::newRow("case ignored") << QByteArray("apple.jag") << QByteArray("Banana.jag") << -1;
        QTest::newRow("case ties broken by bytes")
            << QByteArray("A.jag") << QByteArray("a.jag") << -1;
        QTest::newRow("equal") << QByteArray("same.jag") << QByteArray("same.jag") << 0;
        QTest::newRow("accent sorts with its letter")
            << QByteArray("\xc3\x84rger.jag") << QByteArray("b.jag") << -1;
        QTest::newRow("accented after plain")
            << QByteArray("\xc3\xa9t\xc3\xa9.jag") << QByteArray("ete.jag") << 1;
        // After the shared "ab" the blank (0x20) meets the dot (0x2E), so the first name is the
        // later one.
        QTest::newRow("blank sorts before dot")
            << QByteArray("ab.jag") << QByteArray("AB C.jag") << 1;
        QTest::newRow("prefix first") << QByteArray("game") << QByteArray("Game2") << -1;
    }

    // The pairwise order and the order of the keys are one order.
    void compareNames() {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(int, sign);
        // The :: is needed because this slot hides the free function of the same name. The result
        // must be exactly -1, 0 or 1.
        QCOMPARE(::compareNames(a, b), sign);
        QCOMPARE(::compareNames(b, a), -sign);
        // Keys decide wherever the names differ other than in letter case.
        const int byKey = nameSortKey(a).compare(nameSortKey(b));
        if (byKey != 0)
            QCOMPARE(byKey < 0, sign < 0);
    }
};

QTEST_GUILESS_MAIN(NameOrderTest)
#include "name_order_test.moc"
