// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which ROM images a name typed for --launch stands for, and the closest
// names offered on a miss.

#include "services/rom_name_match.h"

#include "core/name_order.h"

#include <QtTest>

#include <algorithm>

using Names = QList<QByteArray>;

class RomNameMatchTest : public QObject {
    Q_OBJECT

private slots:
    void match_data();
    void match();
    void missInALargeLibrary();
};

void RomNameMatchTest::match_data() {
    QTest::addColumn<Names>("names");
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<Names>("images");
    QTest::addColumn<Names>("closest");

    const Names library{"Asteroid Miner.jag", "Cybermorph.jag",   "Doom.zip",  "doom.jag",
                        "Iron Soldier.jag",   "Tempest 2000.jag", "Zool 2.jag"};
    QTest::newRow("exact name") << library << QByteArray("Doom.zip") << Names{"Doom.zip"}
                                << Names{};
    QTest::newRow("exact name without extension")
        << library << QByteArray("Cybermorph") << Names{"Cybermorph.jag"} << Names{};
    // An exact match wins over one by letter case.
    QTest::newRow("exact stem before case")
        << library << QByteArray("doom") << Names{"doom.jag"} << Names{};
    QTest::newRow("letter case, one image")
        << library << QByteArray("asteroid miner") << Names{"Asteroid Miner.jag"} << Names{};
    QTest::newRow("letter case, full name")
        << library << QByteArray("TEMPEST 2000.JAG") << Names{"Tempest 2000.jag"} << Names{};
    QTest::newRow("letter case, several images")
        << library << QByteArray("DOOM") << Names{"Doom.zip", "doom.jag"} << Names{};
    QTest::newRow("letter case beyond ASCII")
        << Names{"\xc3\x89lite.jag", "Other.jag"} << QByteArray("\xc3\xa9LITE")
        << Names{"\xc3\x89lite.jag"} << Names{};
    // A miss: the three nearest by edits, letter case ignored, nearest first.
    QTest::newRow("misspelt") << library << QByteArray("astroid minor") << Names{}
                              << Names{"Asteroid Miner.jag", "Doom.zip", "doom.jag"};
    QTest::newRow("typo with extension")
        << library << QByteArray("tempset 2000.jag") << Names{}
        << Names{"Tempest 2000.jag", "Zool 2.jag", "Cybermorph.jag"};
    // Ties keep the list's order.
    QTest::newRow("ties in list order")
        << Names{"b.jag", "a.jag", "c.jag", "d.jag"} << QByteArray("x") << Names{}
        << Names{"b.jag", "a.jag", "c.jag"};
    // Once three names are kept, a name is counted only up to the edits of
    // the last one kept: one as near and earlier in the list ("axxxxb", four
    // letters put in, its count as large as its difference in length) still
    // takes its place, though it comes last (the names' bytes lie in reverse).
    QTest::newRow("as near as the most edits counted")
        << Names{"axxxxb.jag", "wxyz.jag", "qrst.jag", "klmn.jag"} << QByteArray("ab") << Names{}
        << Names{"axxxxb.jag", "wxyz.jag", "qrst.jag"};
    QTest::newRow("as near as the most edits counted, beyond ASCII")
        << Names{"\xc3\xa9xxxxb.jag", "wxyz.jag", "qrst.jag", "klmn.jag"}
        << QByteArray("\xc3\xa9"
                      "b")
        << Names{} << Names{"\xc3\xa9xxxxb.jag", "wxyz.jag", "qrst.jag"};
    QTest::newRow("fewer than three")
        << Names{"one.jag"} << QByteArray("two") << Names{} << Names{"one.jag"};
    QTest::newRow("empty directory") << Names{} << QByteArray("game") << Names{} << Names{};
    // Part of a name is no match, but the name holding it is offered first,
    // then "Doom.zip", two edits away.
    QTest::newRow("part of a name is no match") << library << QByteArray("Doom.j") << Names{}
                                                << Names{"doom.jag", "Doom.zip", "Zool 2.jag"};
    // Names holding every typed word, in any order, letter case and accents
    // ignored, come before nearer spellings.
    const Names raiders{"alien_raider.jag", "royal_raider.jag", "Wild Raider 2000 (Japan).jag",
                        "wild_drift.jag"};
    QTest::newRow("every word first")
        << raiders << QByteArray("wild raider") << Names{}
        << Names{"Wild Raider 2000 (Japan).jag", "alien_raider.jag", "royal_raider.jag"};
    QTest::newRow("words in any order")
        << raiders << QByteArray("RAIDER wild") << Names{}
        << Names{"Wild Raider 2000 (Japan).jag", "wild_drift.jag", "alien_raider.jag"};
    QTest::newRow("accents ignored")
        << Names{"Pokemix.jag", "Pok\xc3\xa9mon Blue (Europe).jag", "Pokemon.zip"}
        << QByteArray("pokemon blue") << Names{}
        << Names{"Pok\xc3\xa9mon Blue (Europe).jag", "Pokemon.zip", "Pokemix.jag"};
    QTest::newRow("several hold every word, nearest first")
        << Names{"Raider Wild Deluxe Edition.jag", "Wild Rail.jag", "Wild Raider.zip",
                 "Wild Raiders.jag"}
        << QByteArray("wild raid") << Names{}
        << Names{"Wild Raider.zip", "Wild Raiders.jag", "Raider Wild Deluxe Edition.jag"};
}

namespace {

// The names as a sorted scan holds them: their rows in another order than
// their bytes (here the reverse), so that a rule going by where a name lies
// rather than by its row shows.
NameList listOf(const Names& names) {
    NameList list = NameList::fromList(Names(names.rbegin(), names.rend()));
    QList<quint32> order;
    for (qsizetype row = names.size() - 1; row >= 0; --row)
        order << quint32(row);
    list.reorder(order);
    return list;
}

} // namespace

void RomNameMatchTest::match() {
    QFETCH(Names, names);
    QFETCH(QByteArray, typed);
    QFETCH(Names, images);
    QFETCH(Names, closest);
    const NameList list = listOf(names);
    QCOMPARE(list.toList(), names);
    const RomNameMatch match = matchRomName(list, typed);
    QCOMPARE(match.images, images);
    QCOMPARE(match.closest, closest);

    // The names as the directory gives them, unsorted (--launch): the same
    // images and suggestions as the list sorted gives.
    Names sorted = names;
    std::sort(sorted.begin(), sorted.end(),
              [](const QByteArray& a, const QByteArray& b) { return compareNames(a, b) < 0; });
    const RomNameMatch fromSorted = matchRomName(listOf(sorted), typed);
    const RomNameMatch unsorted =
        matchRomName(NameList::fromList(names), typed, RomNamesOrder::Unsorted);
    QCOMPARE(unsorted.images, fromSorted.images);
    QCOMPARE(unsorted.closest, fromSorted.closest);
}

// Among thousands of long names, the one nearly typed comes first.
void RomNameMatchTest::missInALargeLibrary() {
    Names names;
    for (int i = 0; i < 3000; ++i)
        names << QByteArray("A very long name of a game in a large library, number ") +
                     QByteArray::number(i) + ".jag";
    names << "Wolfenstein 3D.jag";
    const RomNameMatch match = matchRomName(listOf(names), "wolfenstien 3d");
    QCOMPARE(match.images, Names{});
    QCOMPARE(match.closest.size(), 3);
    QCOMPARE(match.closest.first(), QByteArray("Wolfenstein 3D.jag"));
}

QTEST_APPLESS_MAIN(RomNameMatchTest)
#include "rom_name_match_test.moc"
