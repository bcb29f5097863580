// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform_expect.h"
#include "services/play_history.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The play history's file as the waiter writes it and the window reads it:
// names of any bytes, the bound on its runs, a file that is not one.
class PlayHistoryStoreTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void namesOfAnyBytesComeBack_data();
    void namesOfAnyBytesComeBack();
    void oldestRunsAreSummedUp();
    void unreadableHistoryIsNotWrittenOver();
    void outputKeepsItsHeadAndTail();

private:
    // The folder is not made here: the first recordPlayRun() of a test finds it absent and is
    // still expected to succeed. Only unreadableHistoryIsNotWrittenOver() makes it beforehand,
    // through mkpath().
    QByteArray folder() const { return QFile::encodeName(dir_->filePath("VELKcfg")); }
    // Replaced by init() before each test and each data row. The assignment deletes the old
    // directory with its history, so no run carries over to the next.
    std::unique_ptr<QTemporaryDir> dir_;
};

namespace {

PlayRun runOf(const QByteArray& game, qint64 startedMs, qint64 seconds, RunEnd end = {}) {
    return PlayRun{game, startedMs, startedMs + seconds * 1000, end};
}

constexpr qint64 kJan2027 = 1798761600000; // 2027-01-01T00:00:00Z

} // namespace

void PlayHistoryStoreTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void PlayHistoryStoreTest::namesOfAnyBytesComeBack_data() {
    QTest::addColumn<QByteArray>("game");
    QTest::addColumn<QByteArray>("line"); // the game as the line shows it
    QTest::newRow("plain") << QByteArray("Doom (USA).jag") << QByteArray("\tDoom (USA).jag\n");
    // Tabs part the fields and line ends part the runs, so both are written as two characters. The
    // backslash is doubled, or a name holding a real backslash and "t" would read back as a tab.
    QTest::newRow("tab, line ends, backslash")
        << QByteArray("a\tb\nc\rd\\e.jag") << QByteArray("\ta\\tb\\nc\\rd\\\\e.jag\n");
    // These bytes are no valid UTF-8 and must reach the file unchanged: a detour through QString
    // would lose them.
    QTest::newRow("not UTF-8") << QByteArray("\xff\xfe.zip") << QByteArray("\t\xff\xfe.zip\n");
    QTest::newRow("ends in a backslash") << QByteArray("x\\") << QByteArray("\tx\\\\\n");
}

void PlayHistoryStoreTest::namesOfAnyBytesComeBack() {
    QFETCH(QByteArray, game);
    QFETCH(QByteArray, line);
    QVERIFY(recordPlayRun(folder(), runOf(game, kJan2027 + 1234, 90, {true, 11})).ok());
    // A second game shows that the first line was closed properly and that runs are counted per
    // game.
    QVERIFY(recordPlayRun(folder(), runOf("other.jag", kJan2027 + 5000, 5)).ok());
    const QByteArray bytes = readBytes(QFile::decodeName(playHistoryPath(folder())));
    // The start is 1234 ms into the year, so 00:00:01.234; 90 seconds later is 00:01:31.234. The
    // end {true, 11} is written as "signal 11".
    QVERIFY2(bytes.contains(withNativeLineEnds(
                 "2027-01-01T00:00:01.234Z\t2027-01-01T00:01:31.234Z\tsignal 11" + line)),
             bytes.constData());

    const PlayHistory history = readPlayHistory(folder());
    QVERIFY(history.read.ok());
    QCOMPARE(history.games.size(), 2);
    const GamePlay play = history.games.value(game);
    QCOMPARE(play.runs, 1);
    QCOMPARE(play.totalMs, qint64(90000));
    QVERIFY(play.lastRun);
    QCOMPARE(play.lastRun->startedMs, kJan2027 + 1234);
    QVERIFY(play.lastRun->end.signalled);
    QCOMPARE(play.lastRun->end.code, 11);
    QVERIFY(endedRun(history, game, kJan2027 + 1234));
    // The start time must match to the millisecond: the same game 1234 ms earlier is another run.
    QVERIFY(!endedRun(history, game, kJan2027));
}

// Beyond kKeptRuns runs the oldest are summed up per game, so the file
// stays bounded while each game's count and time stay whole.
void PlayHistoryStoreTest::oldestRunsAreSummedUp() {
    for (int i = 0; i < 3; ++i)
        QVERIFY(recordPlayRun(folder(), runOf("old.jag", kJan2027 + i * 3600000LL, 60)).ok());
    // Ten thousand saves would take long: the rest of a full history is
    // written as they would have left it.
    QByteArray lines = readBytes(QFile::decodeName(playHistoryPath(folder())));
    const QByteArray oneRun =
        "2027-02-01T00:00:00.000Z\t2027-02-01T00:01:00.000Z\texit 0\tnew.jag\n";
    // Counting from 3 leaves the file with exactly kKeptRuns runs, the most it holds before any
    // are summed up.
    for (int i = 3; i < kKeptRuns; ++i)
        lines += oneRun;
    QVERIFY(writeBytes(QFile::decodeName(playHistoryPath(folder())), lines));
    QCOMPARE(readPlayHistory(folder()).games.value("old.jag").runs, 3);

    // This run is one too many, so the oldest, the first of old.jag, goes into the sum.
    QVERIFY(recordPlayRun(folder(), runOf("new.jag", kJan2027 + 365LL * 86400000, 60)).ok());
    const QByteArray bytes = readBytes(QFile::decodeName(playHistoryPath(folder())));
    // The sum holds one run of 60 seconds and that run's start.
    QVERIFY2(
        bytes.contains(withNativeLineEnds("\nbefore\t1\t60\t2027-01-01T00:00:00.000Z\told.jag\n")),
        bytes.left(400).constData());
    // Run lines begin with their year, 2027 or 2028, and the summed line with "before", so this
    // counts the runs still kept singly.
    QCOMPARE(bytes.count("\n20"), kKeptRuns);
    const PlayHistory history = readPlayHistory(folder());
    // One summed run and two kept ones make three, and 3 times 60000 ms make the 180000.
    QCOMPARE(history.games.value("old.jag").runs, 3);
    QCOMPARE(history.games.value("old.jag").totalMs, qint64(180000));
    QCOMPARE(history.games.value("new.jag").runs, kKeptRuns + 1 - 3);
    QCOMPARE(history.games.value("new.jag").lastStartedMs, kJan2027 + 365LL * 86400000);
}

void PlayHistoryStoreTest::unreadableHistoryIsNotWrittenOver() {
    // A directory in the file's place makes reading fail whatever the user's permissions.
    QVERIFY(QDir().mkpath(QFile::decodeName(playHistoryPath(folder()))));
    const IoResult recorded = recordPlayRun(folder(), runOf("game.jag", kJan2027, 10));
    QVERIFY(!recorded.ok());
    QVERIFY(QFileInfo(QFile::decodeName(playHistoryPath(folder()))).isDir());
    QVERIFY(!readPlayHistory(folder()).read.ok());
}

void PlayHistoryStoreTest::outputKeepsItsHeadAndTail() {
    RunOutput output;
    // This fills the head to its last byte, so whatever follows can only go to the tail or be left
    // out.
    const std::string head(kKeptOutputHead, 'h');
    output.append(head.data(), head.size());
    const std::string middle(1000000, 'm');
    output.append(middle.data(), middle.size());
    for (int i = 0; i < 5000; ++i) { // the tail's ring goes round several times
        const std::string line = "line " + std::to_string(i) + '\n';
        output.append(line.data(), line.size());
    }
    const QByteArray kept = QByteArray::fromStdString(output.kept());
    // The bound covers the note about the bytes left out as well as head and tail.
    QVERIFY(size_t(kept.size()) <= kMostKeptOutput);
    QVERIFY(kept.startsWith(QByteArray::fromStdString(head)));
    QVERIFY(kept.endsWith("line 4998\nline 4999\n"));
    QVERIFY(kept.contains(" bytes left out ...]\n"));
    // Output that fits comes back as it was, without the note.
    RunOutput small;
    small.append("a\nb\n", 4);
    QCOMPARE(QByteArray::fromStdString(small.kept()), QByteArray("a\nb\n"));
}

QTEST_GUILESS_MAIN(PlayHistoryStoreTest)
#include "play_history_store_test.moc"
