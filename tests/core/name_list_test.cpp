// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/name_list.h"

#include <QTest>

using Names = QList<QByteArray>;
Q_DECLARE_METATYPE(Names)

// The one-buffer list keeps each name's exact bytes whatever is done to its
// rows: names of any length (none, NUL bytes), rows put in another order,
// names put in between afterwards, and a list moved away and used again.
class NameListTest : public QObject {
    Q_OBJECT

private slots:
    void rowsKeepTheirBytes_data() {
        QTest::addColumn<Names>("names");
        QTest::addColumn<QList<quint32>>("order");
        QTest::addColumn<int>("insertAt");
        QTest::addColumn<Names>("expected");
        QTest::newRow("as appended, one put at the top")
            << Names{"a.jag", "b.jag"} << QList<quint32>{0, 1} << 0
            << Names{"new", "a.jag", "b.jag"};
        QTest::newRow("reordered, one put in the middle")
            << Names{"a", "bb", "ccc"} << QList<quint32>{2, 0, 1} << 1
            << Names{"ccc", "new", "a", "bb"};
        QTest::newRow("empty names and NUL bytes, one put at the end")
            << Names{"", QByteArray("x\0y", 3), ""} << QList<quint32>{1, 2, 0} << 3
            << Names{QByteArray("x\0y", 3), "", "", "new"};
    }
    void rowsKeepTheirBytes() {
        QFETCH(Names, names);
        QFETCH(QList<quint32>, order);
        QFETCH(int, insertAt);
        QFETCH(Names, expected);
        NameList list = NameList::fromList(names);
        QCOMPARE(list.toList(), names);
        list.reorder(order);
        list.insert(insertAt, "new");
        list.squeeze();
        QCOMPARE(list.toList(), expected);
        for (int row = 0; row < expected.size(); ++row)
            QCOMPARE(list.indexOf(expected[row]) <= row, true);
        QCOMPARE(list.indexOf("new"), insertAt);
        QCOMPARE(list.indexOf("absent"), -1);

        // Moved away whole; the list left behind is an empty one to fill again.
        NameList taken = std::move(list);
        QCOMPARE(taken.toList(), expected);
        list.append("again");
        QCOMPARE(list.toList(), Names{"again"});
    }

    // For matching by words, only the names beyond ASCII keep a folded form
    // beside them, made as they are added; an ASCII name, in any letter
    // case, is matched in its own bytes.
    void onlyNamesBeyondAsciiKeepAFoldedForm() {
        NameList list = NameList::fromList({"ABC.jag", "Pok\xc3\xa9mon.jag", "x.zip"});
        list.insert(0, "\xc3\x89t\xc3\xa9.JAG");
        list.reorder({3, 2, 1, 0});
        QCOMPARE(list.foldedNames(), QList<quint32>({1, 3}));
        QCOMPARE(list.folds(), QByteArrayView("pokemon.jagete.jag"));
        QCOMPARE(list.foldEnds(), QList<quint32>({11, 18}));
        QCOMPARE(list.toList(),
                 Names({"x.zip", "Pok\xc3\xa9mon.jag", "ABC.jag", "\xc3\x89t\xc3\xa9.JAG"}));
    }
};

QTEST_GUILESS_MAIN(NameListTest)
#include "name_list_test.moc"
