// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/value_number.h"
#include "distinct_settings.h"
#include "platform_expect.h"
#include "scratch_folder.h"
#include "services/game_profile.h"
#include "services/game_session.h"
#include "services/last_launch.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <cstring>
#include <memory>

// Profiles live in VELKcfg below the current directory: every test runs in a
// fresh temporary directory that holds one.
class GameProfileTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void profilePath_data();
    void profilePath();
    void missingProfileThenWritten();
    void zipAndJagShareOneProfile();
    void profileLackingKeys();
    void flagsFromValues_data();
    void flagsFromValues();
    void nonAsciiNameReachesItsFile();
    void writeWithoutSettingsDirectory();
    void noSelectionYet();
    void heldFolderKeepsTheProfile();
    void recordNamesOneListedGameOrNone_data();
    void recordNamesOneListedGameOrNone();
    void byteOrderMarkReadNotWritten();
    void longestNameKeepsItsProfile();

private:
    std::unique_ptr<ScratchFolder> folder_;
};

namespace {

// The path under test uses the platform's own separator, so the expected one must too:
// "VELKcfg/demo.pti" with a slash, a backslash on Windows.
QByteArray sep() {
    return QByteArray(1, char(QDir::separator().toLatin1()));
}

} // namespace

void GameProfileTest::init() {
    folder_ = std::make_unique<ScratchFolder>();
    folder_->enter();
    folder_->makeSettingsFolder();
}

void GameProfileTest::cleanup() {
    // Runs after a failed test as well, so the next init starts without the old folder.
    folder_.reset();
}

void GameProfileTest::profilePath_data() {
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QByteArray>("name"); // what stands between "VELKcfg" + separator and ".pti"

    QTest::newRow("demo.jag") << QByteArray("demo.jag") << QByteArray("demo");
    QTest::newRow("dots inside") << QByteArray("a.b.jag") << QByteArray("a.b");
    QTest::newRow("zip") << QByteArray("game.zip") << QByteArray("game");
    QTest::newRow("upper-case extension") << QByteArray("GAME.JAG") << QByteArray("GAME");
    QTest::newRow("blanks") << QByteArray("Space Game.jag") << QByteArray("Space Game");
    // With under four characters there is no extension to cut and the entry stays whole. Exactly
    // four, ".jag", leaves an empty name, so the path ends in the separator and ".pti".
    QTest::newRow("shorter than four") << QByteArray("abc") << QByteArray("abc");
    QTest::newRow("exactly four") << QByteArray(".jag") << QByteArray();
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void GameProfileTest::profilePath() {
    QFETCH(QByteArray, entry);
    QFETCH(QByteArray, name);
    QCOMPARE(profilePathForEntry(entry), "VELKcfg" + sep() + name + ".pti");
}

// The first selection finds no profile and leaves the settings alone; the
// write then creates it with them, and the next read finds it.
void GameProfileTest::missingProfileThenWritten() {
    EmulatorSettings settings = distinctSettings();
    const EmulatorSettings before = settings;
    LauncherState state;
    state.profilePath = profilePathForEntry("demo.jag");

    QVERIFY(!readGameProfile(settings, state).ok());
    // The whole record is compared, so a failed read that altered even one byte behind a value's
    // end would show.
    QVERIFY(std::memcmp(&settings, &before, sizeof settings) == 0);

    QVERIFY(writeGameProfile(settings, state).ok());
    const QByteArray written = readBytes("VELKcfg/demo.pti");
    // distinctSettings numbers the keys from 10 in table order. sound_frequency has index 12 and
    // so holds 22; likewise height, at index 9, holds 19 and joypad1_sharp, at index 35, holds 45.
    QVERIFY(written.contains(withNativeLineEnds("sound_frequency\t\t22\n")));
    // One line for each of the 36 keys. A carriage return before the newline does not change this
    // count.
    QCOMPARE(written.count('\n'), 36);

    EmulatorSettings other;
    QVERIFY(readGameProfile(other, state).ok());
    QVERIFY(std::memcmp(&other, &before, sizeof other) == 0);
}

void GameProfileTest::zipAndJagShareOneProfile() {
    EmulatorSettings settings = distinctSettings();
    // distinctSettings gives width 18, so 640 marks this record, and the other one can only get it
    // from the shared file.
    settings.width = "640\n";
    LauncherState state;
    state.profilePath = profilePathForEntry("game.jag");
    QVERIFY(writeGameProfile(settings, state).ok());

    EmulatorSettings loaded;
    state.profilePath = profilePathForEntry("game.zip");
    QVERIFY(readGameProfile(loaded, state).ok());
    QCOMPARE(loaded.width.bytes(), QByteArray("640\n"));
    QCOMPARE(QDir("VELKcfg").entryList(QDir::Files), QStringList{"game.pti"});
}

// Keys the profile does not name keep the values held before, and the write
// back completes the profile with them.
void GameProfileTest::profileLackingKeys() {
    QVERIFY(writeBytes("VELKcfg/partial.pti", "sound\t\t\t0\nwidth\t\t\t320\nnot_a_key\t7\n"));
    EmulatorSettings settings = distinctSettings();
    settings.sound = "1\n";
    settings.fullscreen = "1\n";
    LauncherState state;
    state.profilePath = profilePathForEntry("partial.jag");

    QVERIFY(readGameProfile(settings, state).ok());
    QCOMPARE(settings.sound.bytes(), QByteArray("0\n"));
    QCOMPARE(settings.width.bytes(), QByteArray("320\n"));
    QCOMPARE(settings.height.bytes(), QByteArray("19\n"));
    QCOMPARE(settings.fullscreen.bytes(), QByteArray("1\n"));

    QVERIFY(writeGameProfile(settings, state).ok());
    const QByteArray written = readBytes("VELKcfg/partial.pti");
    QCOMPARE(written.count('\n'), 36);
    QVERIFY(written.contains(withNativeLineEnds("height\t\t\t19\n")));
    QVERIFY(written.contains(withNativeLineEnds("width\t\t\t320\n")));
    QVERIFY(!written.contains("not_a_key"));
}

void GameProfileTest::flagsFromValues_data() {
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<bool>("bootrom");
    QTest::addColumn<bool>("fullscreen");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<bool>("showFps");

    QTest::newRow("all on") << QByteArray("boot_from_bootrom\t1\nfullscreen\t\t1\n"
                                          "sound\t\t\t1\nshow_fps\t\t1\n")
                            << true << true << true << true;
    QTest::newRow("all off") << QByteArray("boot_from_bootrom\t0\nfullscreen\t\t0\n"
                                           "sound\t\t\t0\nshow_fps\t\t0\n")
                             << false << false << false << false;
    // 2 and -1 are numbers other than 0 and count as on. "yes" holds no digits and the last value
    // is empty, so both read as 0 and count as off.
    QTest::newRow("numbers other than 1 and words")
        << QByteArray("boot_from_bootrom\t2\nfullscreen\t\t-1\nsound\t\t\tyes\nshow_fps\t\t\n")
        << true << true << false << false;
}

// A box is on for any value read that reads as a number other than 0.
void GameProfileTest::flagsFromValues() {
    QFETCH(QByteArray, profile);
    QFETCH(bool, bootrom);
    QFETCH(bool, fullscreen);
    QFETCH(bool, sound);
    QFETCH(bool, showFps);

    QVERIFY(writeBytes("VELKcfg/flags.pti", profile));
    EmulatorSettings settings;
    LauncherState state;
    state.profilePath = profilePathForEntry("flags.jag");

    QVERIFY(readGameProfile(settings, state).ok());
    QCOMPARE(valueIsOn(settings.boot_from_bootrom.c_str()), bootrom);
    QCOMPARE(valueIsOn(settings.fullscreen.c_str()), fullscreen);
    QCOMPARE(valueIsOn(settings.sound.c_str()), sound);
    QCOMPARE(valueIsOn(settings.show_fps.c_str()), showFps);
}

void GameProfileTest::nonAsciiNameReachesItsFile() {
    const QByteArray entry = "\xc3\x89t\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac.jag";
    EmulatorSettings settings = distinctSettings();
    LauncherState state;
    state.profilePath = profilePathForEntry(entry);
    QVERIFY(writeGameProfile(settings, state).ok());

    // The entry is UTF-8 bytes while the folder listing is text, so the expected name is decoded
    // from the same bytes before the two are compared.
    const QString expected = QString::fromUtf8("\xc3\x89t\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac.pti");
    QCOMPARE(QDir("VELKcfg").entryList(QDir::Files), QStringList{expected});
    EmulatorSettings loaded;
    QVERIFY(readGameProfile(loaded, state).ok());
    QCOMPARE(loaded.joypad1_sharp.bytes(), QByteArray("45\n"));
}

void GameProfileTest::writeWithoutSettingsDirectory() {
    // init has made the folder, so it is taken away here. The write must then fail and must not
    // create it again.
    QVERIFY(QDir("VELKcfg").removeRecursively());
    EmulatorSettings settings = distinctSettings();
    LauncherState state;
    state.profilePath = profilePathForEntry("demo.jag");
    QVERIFY(!writeGameProfile(settings, state).ok());
    QVERIFY(!QFile::exists("VELKcfg"));
    QVERIFY(!readGameProfile(settings, state).ok());
}

// Before any ROM has been selected there is no profile to read or write.
void GameProfileTest::noSelectionYet() {
    EmulatorSettings settings = distinctSettings();
    LauncherState state;
    QVERIFY(!readGameProfile(settings, state).ok());
    QVERIFY(!writeGameProfile(settings, state).ok());
    // An empty path must not turn into a file with an empty stem, neither in the settings folder
    // nor beside it.
    QCOMPARE(QDir("VELKcfg").entryList(QDir::Files), QStringList());
    QCOMPARE(QDir().entryList(QDir::Files), QStringList());
}

// While another program holds the emulator folder past the wait, a
// selection is refused: nothing is read or written, the game held (here
// none) stays selected with its settings, and the message names the holder
// and the game not opened.
void GameProfileTest::heldFolderKeepsTheProfile() {
    const QByteArray profile = "width\t\t\t640\n";
    QVERIFY(writeBytes("VELKcfg/held.pti", profile));
    QProcess holder;
    holder.start("flock", {"-o", ".", "-c", "echo held; exec sleep 60"});
    if (!holder.waitForStarted(5000))
        QSKIP("no flock program here");
    QVERIFY(holder.waitForReadyRead(10000));
    GameSession session;
    session.pick(settingsKeyIndex("width"), "320\n");
    const EmulatorSettings before = session.settings();

    const SessionResult result = session.selectGame("held.jag");
    holder.kill();
    holder.waitForFinished();

    const QString told = result.warnings().join(QLatin1Char('\n'));
    QVERIFY2(told.contains("are in use by flock (process ") &&
                 told.contains("'held.jag' was not opened; the settings shown stay the shared "
                               "ones."),
             qPrintable(told));
    QVERIFY(result.refused);
    QCOMPARE(session.selectedGame(), QByteArray());
    QCOMPARE(session.settings().width.bytes(), before.width.bytes());
    QCOMPARE(readBytes("VELKcfg/held.pti"), profile);
}

void GameProfileTest::recordNamesOneListedGameOrNone_data() {
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("picked");
    QTest::newRow("one image") << QStringList{"f.jag", "g.jag", "h.jag"} << 1;
    // game.jag and game.zip share the profile: which of them was started is not known.
    QTest::newRow("an image and its zip") << QStringList{"g.jag", "g.zip", "h.jag"} << -1;
    QTest::newRow("a longer name only") << QStringList{"g.jag.zip", "gg.jag"} << -1;
}

// The game picked again at start: the one listed image the record names.
void GameProfileTest::recordNamesOneListedGameOrNone() {
    QFETCH(QStringList, listed);
    QFETCH(int, picked);
    LastLaunch last;
    last.game = profilePathForEntry("g.jag");
    NameList names;
    for (const QString& name : listed)
        names.append(name.toUtf8());
    QCOMPARE(lastLaunchedEntry(last, names).value_or(-1), picked);
}

// A profile saved as "UTF-8 with BOM" keeps its first key through a
// selection, and is written back without the mark.
void GameProfileTest::byteOrderMarkReadNotWritten() {
    QVERIFY(
        writeBytes("VELKcfg/demo.pti", "\xEF\xBB\xBFROMpath\t\t\t/my roms\r\nsound\t\t\t0\r\n"));
    GameSession session;

    const SessionResult result = session.selectGame("demo.jag");
    QCOMPARE(result.warnings(), QStringList());

    QCOMPARE(session.settings().ROMpath.bytes(), QByteArray("/my roms\n"));
    const QByteArray written = readBytes("VELKcfg/demo.pti");
    QVERIFY2(written.startsWith("ROMpath\t\t\t/my roms"), written.left(20).constData());
    QVERIFY(written.contains(withNativeLineEnds("sound\t\t\t0\n")));
}

// A ROM name as long as a folder entry may be (255 characters with the
// extension the scan requires) gives the longest profile name: its save
// must not need a longer name on the way.
void GameProfileTest::longestNameKeepsItsProfile() {
    const QByteArray stem(251, 'A');
    GameSession session;
    const SessionResult result = session.selectGame(stem + ".jag");
    QCOMPARE(result.warnings(), QStringList());
    EmulatorSettings settings = session.settings();
    LauncherState state = session.state();

    QCOMPARE(QDir("VELKcfg").entryList(QDir::Files | QDir::Hidden), QStringList{stem + ".pti"});
    settings.width = "640\n";
    QVERIFY(writeGameProfile(settings, state).ok());
    EmulatorSettings loaded;
    QVERIFY(readGameProfile(loaded, state).ok());
    QCOMPARE(loaded.width.bytes(), QByteArray("640\n"));
    QCOMPARE(QDir("VELKcfg").entryList(QDir::Files | QDir::Hidden), QStringList{stem + ".pti"});
}

QTEST_GUILESS_MAIN(GameProfileTest)
#include "game_profile_test.moc"
