// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The favourites' file and the ROM list's orders by play, below the window:
// names beyond ASCII and with line ends, games the list does not hold, and
// the order worked out a game at a time against the same worked out at once.

#include "platform_expect.h"

#include "core/name_order.h"
#include "services/favourites.h"
#include "services/rom_order.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

NameList inNameOrder(QList<QByteArray> names) {
    std::sort(names.begin(), names.end(),
              [](const QByteArray& a, const QByteArray& b) { return compareNames(a, b) < 0; });
    return NameList::fromList(names);
}

GamePlay played(int runs, qint64 totalMs, qint64 lastStartedMs) {
    GamePlay play;
    play.runs = runs;
    play.totalMs = totalMs;
    play.lastStartedMs = lastStartedMs;
    return play;
}

QList<QByteArray> shown(const NameList& names, const std::optional<std::vector<int>>& rows) {
    QList<QByteArray> out;
    if (!rows) {
        for (int row = 0; row < names.size(); ++row)
            out << names.at(row).toByteArray();
        return out;
    }
    for (const int row : *rows)
        out << names.at(row).toByteArray();
    return out;
}

} // namespace

class FavouritesOrderTest : public QObject {
    Q_OBJECT

private slots:
    void favouritesKeptAsLines();
    void ordersStepByStep_data();
    void ordersStepByStep();
};

// Marked and unmarked one by one, the file holds a line per game in byte
// order, a name's line break escaped, and reads back the same.
void FavouritesOrderTest::favouritesKeptAsLines() {
    QTemporaryDir dir;
    const QByteArray settings = QFile::encodeName(dir.filePath(QStringLiteral("VELKcfg")));
    QVERIFY(readFavourites(settings).read.isMissing());
    const QByteArray odd("line\nbreak\\.jag");
    QVERIFY(setFavourite(settings, "zelda.jag", true));
    QVERIFY(setFavourite(settings, odd, true));
    QVERIFY(setFavourite(settings, "Pok\xc3\xa9mon.jag", true));
    QVERIFY(setFavourite(settings, "zelda.jag", true)); // marked already: the same file
    QFile file(QFile::decodeName(favouritesPath(settings)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(),
             withNativeLineEnds("Pok\xc3\xa9mon.jag\nline\\nbreak\\\\.jag\nzelda.jag\n"));
    file.close();
    QCOMPARE(readFavourites(settings).games,
             (QSet<QByteArray>{"zelda.jag", odd, "Pok\xc3\xa9mon.jag"}));
    QVERIFY(setFavourite(settings, odd, false));
    QVERIFY(setFavourite(settings, "never marked.jag", false));
    QCOMPARE(readFavourites(settings).games, (QSet<QByteArray>{"zelda.jag", "Pok\xc3\xa9mon.jag"}));
}

void FavouritesOrderTest::ordersStepByStep_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("favouritesOnly");
    QTest::addColumn<QList<QByteArray>>("expected");
    const auto row = [](const char* tag, RomOrder order, bool only, const char* names) {
        QTest::newRow(tag) << int(order) << only << QByteArray(names).split(' ');
    };
    row("name", RomOrder::Name, false,
        "alpha bravo \xc3\xa9"
        "cho golf zulu");
    row("last played", RomOrder::LastPlayed, false,
        "golf alpha \xc3\xa9"
        "cho bravo zulu");
    // As many runs: the longer time first; as long: the name order.
    row("most played", RomOrder::MostPlayed, false,
        "\xc3\xa9"
        "cho alpha golf bravo zulu");
    row("favourites by name", RomOrder::Name, true, "bravo golf zulu");
    row("favourites last played", RomOrder::LastPlayed, true, "golf bravo zulu");
}

// Played: alpha, écho and golf; "gone" is played but no longer listed.
// Favourites: bravo, golf, zulu and "gone".
void FavouritesOrderTest::ordersStepByStep() {
    QFETCH(int, order);
    QFETCH(bool, favouritesOnly);
    QFETCH(QList<QByteArray>, expected);
    const NameList names = inNameOrder({"zulu", "golf",
                                        "\xc3\xa9"
                                        "cho",
                                        "bravo", "alpha"});
    PlayHistory history;
    history.games.insert("alpha", played(2, 60000, 2000));
    history.games.insert("\xc3\xa9"
                         "cho",
                         played(2, 90000, 1000));
    history.games.insert("golf", played(1, 60000, 3000));
    history.games.insert("gone", played(9, 900000, 9000));
    const QSet<QByteArray> favourites{"bravo", "golf", "zulu", "gone"};
    const QSet<QByteArray>* only = favouritesOnly ? &favourites : nullptr;

    const std::optional<std::vector<int>> whole =
        arrangedRows(names, RomOrder(order), history, only);
    QCOMPARE(shown(names, whole), expected);
    // A game at a time, the same rows.
    SteppedArrangement steps(
        names, RomOrder(order), history,
        favouritesOnly ? std::optional<QSet<QByteArray>>(favourites) : std::nullopt, 1);
    int taken = 1;
    while (!steps.step())
        ++taken;
    QCOMPARE(shown(names, steps.takeRows()), expected);
    if (RomOrder(order) != RomOrder::Name || favouritesOnly)
        QVERIFY2(taken > 2, qPrintable(QString::number(taken)));
}

QTEST_GUILESS_MAIN(FavouritesOrderTest)
#include "favourites_order_test.moc"
