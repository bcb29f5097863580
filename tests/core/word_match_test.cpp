// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which names the words a person types find: every word, in any order,
// letter case and accents ignored; and a filter typed further narrowing the
// rows an earlier one kept.

#include "core/word_match.h"

#include <QtTest>

#include <algorithm>
#include <iterator>
#include <vector>

class WordMatchTest : public QObject {
    Q_OBJECT

private slots:
    void holdsEveryWord_data();
    void holdsEveryWord();
    void narrowing_data();
    void wordsLeftToLookFor_data();
    void wordsLeftToLookFor();
    void narrowing();
    void matcherFindsRowsOfTheList();
    void wordAcrossTwoNamesIsNoMatch();
    void largeListMatchesAsEachName_data();
    void largeListMatchesAsEachName();
};

void WordMatchTest::holdsEveryWord_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("holds");
    const QByteArray zelda("The Legend of Zelda - Link's Awakening (USA).jag");
    QTest::newRow("two words") << zelda << "zelda link" << true;
    QTest::newRow("any order") << zelda << "LINK zelda" << true;
    QTest::newRow("blanks and tabs around") << zelda << "  awak\t usa) " << true;
    QTest::newRow("one word missing") << zelda << "zelda links" << false;
    QTest::newRow("nothing typed") << zelda << "   " << true;
    QTest::newRow("accent in the name")
        << QByteArray("Pok\xc3\xa9mon Red.jag") << "pokemon" << true;
    // The same letter as e and a combining acute accent.
    QTest::newRow("decomposed accent") << QByteArray("Poke\xcc\x81mon.jag") << "POKEMON" << true;
    QTest::newRow("accent typed") << QByteArray("Pokemon.jag") << QString::fromUtf8("pok\xc3\xa9")
                                  << true;
    QTest::newRow("capital beyond ASCII")
        << QByteArray("\xc3\x89lite.jag") << QString::fromUtf8("\xc3\xa9lite") << true;
    QTest::newRow("compatibility form") << QByteArray("\xef\xac\x81nal.jag") << "final" << true;
    QTest::newRow("other letters stay apart") << QByteArray("Pokemon.jag") << "pokeman" << false;
    // A name that is not valid UTF-8 is matched by what it shows.
    QTest::newRow("name of other bytes") << QByteArray("Caf\xe9 Racer.jag") << "caf racer" << true;
}

void WordMatchTest::holdsEveryWord() {
    QFETCH(QByteArray, name);
    QFETCH(QString, typed);
    QFETCH(bool, holds);
    QCOMPARE(::holdsEveryWord(foldNameForMatching(name), matchWords(typed)), holds);
}

void WordMatchTest::narrowing_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("narrows");
    QTest::newRow("a letter more") << "zel"
                                   << "zeld" << true;
    QTest::newRow("a word more") << "zelda"
                                 << "zelda li" << true;
    QTest::newRow("a word less") << "zelda li"
                                 << "zelda" << false;
    QTest::newRow("a letter less") << "zeld"
                                   << "zel" << false;
    QTest::newRow("a letter changed") << "zeld"
                                      << "zelk" << false;
    QTest::newRow("letter added in front") << "eld"
                                           << "zeld" << true;
}

void WordMatchTest::narrowing() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, narrows);
    QCOMPARE(wordsNarrow(matchWords(before), matchWords(after)), narrows);
}

// Typed further, only the words no earlier word holds need looking for.
void WordMatchTest::wordsLeftToLookFor_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("beyond");
    QTest::newRow("a letter more") << "zel"
                                   << "zeld" << QStringList{"zeld"};
    QTest::newRow("a word within the earlier one") << "zelda"
                                                   << "zelda l" << QStringList{};
    QTest::newRow("a word beyond it") << "zelda"
                                      << "zelda li" << QStringList{"li"};
    QTest::newRow("within one of two") << "link zelda"
                                       << "zelda link ink x" << QStringList{"x"};
    QTest::newRow("an accent folded") << "pokémon"
                                      << "pokemon OKE" << QStringList{};
}

void WordMatchTest::wordsLeftToLookFor() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QStringList, beyond);
    QList<QByteArray> expected;
    for (const QString& word : beyond)
        expected << word.toUtf8();
    QCOMPARE(wordsBeyond(matchWords(before), matchWords(after)), expected);
}

// The matcher searches the list as it is stored: its rows in another order
// than their names were added, ASCII names in any letter case, the others
// through the folded forms the list keeps.
void WordMatchTest::matcherFindsRowsOfTheList() {
    const QList<QByteArray> added{"Wild Raider 2000 (Japan).jag",
                                  "pokemon.zip",
                                  "RAIDEN.JAG",
                                  "Alien vs Predator.jag",
                                  "Pok\xc3\xa9mon Blue.jag",
                                  "Cafe\xcc\x81 Racer.jag"};
    NameList list = NameList::fromList(added);
    // Rows in name order: Alien, Cafe, Pokemon Blue, pokemon, RAIDEN, Wild.
    list.reorder({3, 5, 4, 1, 2, 0});
    const NameMatcher matcher(list);
    QCOMPARE(matcher.matching(matchWords(u"rai")), (std::vector<int>{4, 5}));
    QCOMPARE(matcher.matching(matchWords(u"POKEMON")), (std::vector<int>{2, 3}));
    QCOMPARE(matcher.matching(matchWords(u"cafe racer")), std::vector<int>{1});
    QCOMPARE(matcher.matching(matchWords(u"caf\u00e9")), std::vector<int>{1});
    QCOMPARE(matcher.matching({}), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    QCOMPARE(matcher.matching(matchWords(u"nothing")), std::vector<int>{});
    // Among the rows given, in their order, and only those.
    QCOMPARE(matcher.matchingAmong(matchWords(u"raider"), {4, 5}), std::vector<int>{5});
    QCOMPARE(matcher.matchingAmong(matchWords(u"pokemon b"), {1, 2}), std::vector<int>{2});
    // A row looked at alone, shorter than the sixteen bytes compared at once,
    // in capitals.
    QCOMPARE(matcher.matchingAmong(matchWords(u"raid"), {4}), std::vector<int>{4});
    // Names added later are matched as well.
    list.insert(0, "Zz Top \xc3\x89"
                   "dition.jag");
    QCOMPARE(NameMatcher(list).matching(matchWords(u"edition")), std::vector<int>{0});
}

// The names lie end to end in one buffer, and so do the folded forms: a word
// that runs from one into the next is in neither.
void WordMatchTest::wordAcrossTwoNamesIsNoMatch() {
    const NameList names = NameList::fromList({"abc.jag", "DEF.jag", "jagged.jag"});
    const NameMatcher matcher(names);
    QCOMPARE(matcher.matching(matchWords(u"jagdef")), std::vector<int>{});
    QCOMPARE(matcher.matching(matchWords(u"gde")), std::vector<int>{});
    QCOMPARE(matcher.matching(matchWords(u"jag def")), std::vector<int>{1});
    // The first occurrence runs across; the one after it counts.
    const NameList pair = NameList::fromList({"xa", "bXab"});
    QCOMPARE(NameMatcher(pair).matching(matchWords(u"ab")), std::vector<int>{1});
    const NameList folded = NameList::fromList({"x\xc3\xa9", "bx\xc3\xa9"
                                                             "b"});
    QCOMPARE(NameMatcher(folded).matching(matchWords(u"eb")), std::vector<int>{1});
}

// Over many names the matcher looks for common words through the whole
// list and for the rest in the few names left: either way it finds what
// the rule finds name by name.
void WordMatchTest::largeListMatchesAsEachName_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("one common word") << "super";
    QTest::newRow("a common and a rare word") << "super 17";
    QTest::newRow("a rare word first") << "zelda link";
    QTest::newRow("single letters") << "e z";
    QTest::newRow("accents and case") << "POKEMON caf";
    QTest::newRow("an accent typed") << "caf\u00e9 blue";
    QTest::newRow("none") << "qqq super";
}

void WordMatchTest::largeListMatchesAsEachName() {
    QFETCH(QString, typed);
    static const char* const words[] = {"Super",       "LEGEND", "Zelda", "Link", "Pok\xc3\xa9mon",
                                        "Caf\xc3\xa9", "Racing", "Blue",  "of"};
    QList<QByteArray> names;
    for (int i = 0; i < 800; ++i) {
        QByteArray name = QByteArray(words[i % 9]) + ' ' + words[(i * 7 + 3) % 9] + ' ';
        // A rare word in a few names only.
        if (i % 97 == 5)
            name += "Zelda Link ";
        names << name + QByteArray::number(i) + ".jag";
    }
    NameList list = NameList::fromList(names);
    // Rows in another order than the names were stored, as after a scan's sort.
    QList<quint32> order;
    for (quint32 row = 0; row < quint32(names.size()); ++row)
        order << (row * 337) % quint32(names.size());
    list.reorder(order);
    const NameMatcher matcher(list);
    const QList<QByteArray> typedWords = matchWords(typed);
    std::vector<int> expected;
    for (int row = 0; row < list.size(); ++row) {
        if (::holdsEveryWord(foldNameForMatching(list.at(row)), typedWords))
            expected.push_back(row);
    }
    QCOMPARE(matcher.matching(typedWords), expected);
    // Step by step, a few names a step, stopping anywhere in the list.
    int steps = 0;
    const auto stepped = [&steps](SteppedMatch match) {
        steps = 1;
        while (!match.step())
            ++steps;
        // Done stays done.
        if (!match.isDone() || !match.step())
            steps = -1;
        return match.takeRows();
    };
    QCOMPARE(stepped(SteppedMatch(list, typedWords, 37)), expected);
    QVERIFY(steps > 800 / 37);
    // Among a few rows and among most of them.
    const std::vector<int> few{5, 102, 199, 300, 301};
    std::vector<int> most;
    for (int row = 0; row < int(names.size()); row += 2)
        most.push_back(row);
    for (const std::vector<int>& among : {few, most}) {
        std::vector<int> inAmong;
        std::set_intersection(expected.begin(), expected.end(), among.begin(), among.end(),
                              std::back_inserter(inAmong));
        QCOMPARE(matcher.matchingAmong(typedWords, among), inAmong);
        QCOMPARE(stepped(SteppedMatch(list, typedWords, among, 3)), inAmong);
        QVERIFY(steps > 0);
    }
}

QTEST_APPLESS_MAIN(WordMatchTest)
#include "word_match_test.moc"
