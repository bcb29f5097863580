// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command-line reader alone: arguments in, the action and its values out,
// with no process, folder or application object involved.

#include "cli/command_line.h"

#include <QtTest>

// Checks the reader with a table of cases: one slot fills rows with arguments and the expected
// action, directory, name, DSP flag and error, and the other runs once per row and compares each
// field of the result. Qt Test pairs the two through the _data suffix, so they must be renamed
// together. The column names and types given in the first must match those fetched in the second.
class CommandLineReaderTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheArguments_data();
    void readsTheArguments();
};

void CommandLineReaderTest::readsTheArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("dsp");
    QTest::addColumn<QString>("error");

    // Held as int to fit the "action" column; the test casts the reader's action the same way
    // before comparing.
    const int window = CommandLine::OpenWindow;
    const int launch = CommandLine::Launch;
    const int help = CommandLine::Help;
    const int version = CommandLine::Version;
    const int refuse = CommandLine::Refuse;
    const QString none;

    // The null QString in none equals an empty one in QCOMPARE, so a row does not tell the two
    // apart.
    QTest::newRow("nothing") << QStringList() << window << none << none << false << none;
    QTest::newRow("-C DIR") << QStringList{"-C", "/e/vx"} << window << "/e/vx" << none << false
                            << none;
    QTest::newRow("--directory=DIR")
        << QStringList{"--directory=/e/vx"} << window << "/e/vx" << none << false << none;
    QTest::newRow("launch") << QStringList{"--launch", "my game.jag"} << launch << none
                            << "my game.jag" << false << none;
    QTest::newRow("launch=NAME with dsp and -C")
        << QStringList{"--dsp", "--launch=game", "-C", "d"} << launch << "d"
        << "game" << true << none;
    // --launch takes the next argument as its value even with leading dashes: "--dsp" becomes the
    // name and the flag stays false.
    QTest::newRow("a name that looks like an option")
        << QStringList{"--launch", "--dsp"} << launch << none << "--dsp" << false << none;
    QTest::newRow("-h") << QStringList{"-h"} << help << none << none << false << none;
    QTest::newRow("-?") << QStringList{"-?"} << help << none << none << false << none;
    QTest::newRow("--help-all") << QStringList{"--help-all"} << help << none << none << false
                                << none;
    // The name "x" is expected to be dropped, not returned beside the Help action.
    QTest::newRow("help wins over launch")
        << QStringList{"--launch", "x", "--help"} << help << none << none << false << none;
    QTest::newRow("--version") << QStringList{"--version"} << version << none << none << false
                               << none;
    QTest::newRow("-v") << QStringList{"-v"} << version << none << none << false << none;

    // A refusal carries only its message: dsp is expected false although --dsp was given.
    QTest::newRow("dsp alone") << QStringList{"--dsp"} << refuse << none << none << false
                               << "--dsp goes with --launch NAME.";
    QTest::newRow("two names") << QStringList{"--launch", "a", "--launch", "b"} << refuse << none
                               << none << false << "Only one --launch NAME at a time.";
    QTest::newRow("two folders") << QStringList{"-C", "a", "-C", "b"} << refuse << none << none
                                 << false << "Only one -C DIR at a time.";
    QTest::newRow("positional") << QStringList{"game.jag"} << refuse << none << none << false
                                << "Unexpected argument 'game.jag'.";
    // A single dash before several letters is read as one long name, so the message says 'style'
    // and not 's'.
    QTest::newRow("toolkit option by name") << QStringList{"-style", "fusion"} << refuse << none
                                            << none << false << "Unknown option 'style'.";
    QTest::newRow("launch without NAME") << QStringList{"--launch"} << refuse << none << none
                                         << false << "Missing value after '--launch'.";
}

void CommandLineReaderTest::readsTheArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, directory);
    QFETCH(QString, name);
    QFETCH(bool, dsp);
    QFETCH(QString, error);

    // The program name goes first, as in main's arguments: the row {"-h"} is read as {"velk",
    // "-h"}.
    const CommandLine line = readCommandLine(QStringList{"velk"} + arguments);
    QCOMPARE(int(line.action), action);
    QCOMPARE(line.directory, directory);
    QCOMPARE(line.name, name);
    QCOMPARE(line.dsp, dsp);
    QCOMPARE(line.error, error);
}

// Creates no application object, so the reader has to work without one.
QTEST_APPLESS_MAIN(CommandLineReaderTest)
#include "command_line_reader_test.moc"
