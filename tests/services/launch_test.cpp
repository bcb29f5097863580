// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/file_name.h"
#include "distinct_settings.h"
#include "platform_expect.h"
#include "scratch_folder.h"
#include "services/changes_on_disk.h"
#include "services/game_profile.h"
#include "services/game_session.h"
#include "services/launch_request.h"
#include "services/rom_check.h"
#include "session_go.h"
#include "standin.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(LaunchOutcome)

// Every test runs in a fresh current directory (where vx.ini and VELKcfg go),
// with a session started there as the window starts one, and starts the
// stand-in emulator, which records how it was started.
class LaunchTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void launch_data();
    void launch();
    void settingsPerGame_data();
    void settingsPerGame();
    void laterLaunchDropsUncheckedBox();
    void launchTakesInChangesOnDisk_data();
    void launchTakesInChangesOnDisk();
    void refused_data();
    void refused();
    void configNotWritten();
    void startFails_data();
    void startFails();
    void bareProgramNameIsTakenFromCurrentDirectory();
    void romArgumentWorkedOutAhead_data();
    void romArgumentWorkedOutAhead();

private:
    // GO! for entry with the four value boxes as boxes names them, and the
    // two others; the ROM check answered as listed, since the names of these
    // tables cannot all be files on every system (rom_check_test has the check).
    SessionResult go(const std::optional<QByteArray>& entry, const QByteArray& boxes,
                     const std::optional<RomArgument>& ahead = std::nullopt);
    void startSession();
    QString cwd() const { return QFileInfo(folder_->path()).canonicalFilePath(); }

    std::unique_ptr<ScratchFolder> folder_;
    QString record_;
    EmulatorSettings settings_; // vx.ini at the start
    std::unique_ptr<GameSession> session_;
};

namespace {

// The four stored values as they read in a written file.
QByteArray valueLines(const QByteArray& four) {
    // Each digit belongs to one key in a fixed order: "1001" expects sound 1, fullscreen 0,
    // show_fps 0 and boot_from_bootrom 1. The tabs count too, because containsLines() compares
    // bytes.
    return "sound\t\t\t" + four.mid(0, 1) + "\n" + "fullscreen\t\t" + four.mid(1, 1) + "\n" +
           "show_fps\t\t" + four.mid(2, 1) + "\n" + "boot_from_bootrom\t" + four.mid(3, 1) + "\n";
}

// Looks for each line by itself, so the lines may stand anywhere in the file and in any order. The
// line end is part of the search; without it, a wanted value of 1 would also match 18.
bool containsLines(const QByteArray& file, const QByteArray& lines) {
    for (const QByteArray& line : lines.split('\n')) {
        // The text ends in a line end, so split() yields an empty last piece, which is no line to
        // look for.
        if (!line.isEmpty() && !file.contains(withNativeLineEnds(line + '\n')))
            return false;
    }
    return true;
}

} // namespace

void LaunchTest::init() {
    folder_ = std::make_unique<ScratchFolder>();
    folder_->enter();
    folder_->makeSettingsFolder();
    record_ = folder_->standinRecord();

    settings_ = distinctSettings();
    settings_.ROMpath = QFile::encodeName(folder_->path()) + '\n';
    EmulatorSettings base;
    QVERIFY(saveSettings(settings_, base, QByteArray("vx.ini")).ok());
    startSession();
}

void LaunchTest::startSession() {
    session_ = std::make_unique<GameSession>();
    QVERIFY(session_->start().config.ok() || !QFile::exists("vx.ini"));
    session_->setEmulator(fileNameBytes(standinPath()));
}

void LaunchTest::cleanup() {
    session_.reset();
    folder_.reset();
}

SessionResult LaunchTest::go(const std::optional<QByteArray>& entry, const QByteArray& boxes,
                             const std::optional<RomArgument>& ahead) {
    QFile::remove(record_);
    const std::pair<const char*, const char*> valueBoxes[] = {
        {"sound", "sound"},
        {"fullscreen", "fullscreen"},
        {"bootrom", "boot_from_bootrom"},
        {"showfps", "show_fps"},
    };
    for (const auto& [box, key] : valueBoxes)
        session_->pickSwitch(settingsKeyIndex(key), boxes.contains(box));
    std::optional<RomCheck> check = session_->romCheckFor(entry);
    if (check) {
        check->listed = true;
        check->argument = ahead ? *ahead : romArgument(check->romFolder, *entry);
    }
    return session_->launch(entry, launchOptions(boxes.contains("pergame"), boxes.contains("dsp")),
                            check);
}

void LaunchTest::launch_data() {
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QByteArray>("boxes");
    QTest::addColumn<QByteArray>("switches");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("values"); // sound, fullscreen, show_fps, boot_from_bootrom

    QTest::newRow("no switch") << QByteArray("demo.jag") << QByteArray() << QByteArray()
                               << QStringList{"demo.jag"} << QByteArray("0000");
    QTest::newRow("all five, in table order")
        << QByteArray("demo.jag") << QByteArray("showfps bootrom fullscreen dsp sound")
        << QByteArray(" -sound -dsp -fullscreen -bootrom -showfps")
        << QStringList{"demo.jag", "-sound", "-dsp", "-fullscreen", "-bootrom", "-showfps"}
        << QByteArray("1111");
    QTest::newRow("only dsp, which has no value")
        << QByteArray("demo.jag") << QByteArray("dsp") << QByteArray(" -dsp")
        << QStringList{"demo.jag", "-dsp"} << QByteArray("0000");
    QTest::newRow("sound and fullscreen")
        << QByteArray("demo.jag") << QByteArray("fullscreen sound")
        << QByteArray(" -sound -fullscreen") << QStringList{"demo.jag", "-sound", "-fullscreen"}
        << QByteArray("1100");
    QTest::newRow("show fps after bootrom")
        << QByteArray("demo.zip") << QByteArray("showfps bootrom")
        << QByteArray(" -bootrom -showfps") << QStringList{"demo.zip", "-bootrom", "-showfps"}
        << QByteArray("0011");
    QTest::newRow("name with blanks is one argument")
        << QByteArray("Space  Game (Europe).jag") << QByteArray("sound") << QByteArray(" -sound")
        << QStringList{"Space  Game (Europe).jag", "-sound"} << QByteArray("1000");
    // Windows hands over one command line, which the emulator splits again:
    // quoting must survive every spelling.
    QTest::newRow("quotes and backslashes")
        << QByteArray(R"(say "hi" \"x\" a\b.jag)") << QByteArray("dsp") << QByteArray(" -dsp")
        << QStringList{R"(say "hi" \"x\" a\b.jag)", "-dsp"} << QByteArray("0000");
    QTest::newRow("trailing backslashes after a blank")
        << QByteArray(R"(two \\)") << QByteArray("sound") << QByteArray(" -sound")
        << QStringList{R"(two \\)", "-sound"} << QByteArray("1000");
    QTest::newRow("leading dash, as a switch would")
        << QByteArray("-fullscreen.jag") << QByteArray() << QByteArray()
        << QStringList{"-fullscreen.jag"} << QByteArray("0000");
    QTest::newRow("empty-looking name of one blank")
        << QByteArray(" ") << QByteArray() << QByteArray() << QStringList{" "}
        << QByteArray("0000");
    // An NTFS name holds 255 UTF-16 characters: 251 CJK ones and ".jag" are
    // 757 bytes of UTF-8, and emoji take two characters and four bytes each.
    const QString cjk = QString(251, QChar(0x6f22)) + ".jag";
    QTest::newRow("255 characters of CJK")
        << cjk.toUtf8() << QByteArray() << QByteArray() << QStringList{cjk} << QByteArray("0000");
    QString emoji = "a";
    for (int i = 0; i < 126; ++i)
        emoji += QString::fromUcs4(U"\U0001F3AE", 1);
    emoji += ".j";
    QTest::newRow("255 characters of emoji") << emoji.toUtf8() << QByteArray() << QByteArray()
                                             << QStringList{emoji} << QByteArray("0000");
    QTest::newRow("non-ASCII name")
        << QByteArray("\xc3\x89t\xc3\xa9 \xe6\x97\xa5.jag") << QByteArray() << QByteArray()
        << QStringList{QString::fromUtf8("\xc3\x89t\xc3\xa9 \xe6\x97\xa5.jag")}
        << QByteArray("0000");
}

void LaunchTest::launch() {
    QFETCH(QByteArray, entry);
    QFETCH(QByteArray, boxes);
    QFETCH(QByteArray, switches);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, values);

    const SessionResult result = go(entry, boxes);
    QCOMPARE(result.reason, QString());
    QCOMPARE(result.outcome, LaunchOutcome::Started);
    QCOMPARE(session_->state().romName.bytes(), entry);
    QCOMPARE(session_->state().switches.bytes(), switches);
    const EmulatorSettings& held = session_->settings();
    QCOMPARE(held.sound.bytes(), values.mid(0, 1) + '\n');
    QCOMPARE(held.fullscreen.bytes(), values.mid(1, 1) + '\n');
    QCOMPARE(held.show_fps.bytes(), values.mid(2, 1) + '\n');
    QCOMPARE(held.boot_from_bootrom.bytes(), values.mid(3, 1) + '\n');

    const StandinRecord r = waitForStandinRecord(record_);
    QVERIFY(r.found);
    QCOMPARE(r.arguments, arguments);
    QCOMPARE(r.workingDirectory, cwd());
    QVERIFY(r.iniPresent);
    QCOMPARE(r.ini, readBytes("vx.ini"));
    QVERIFY2(containsLines(r.ini, valueLines(values)), r.ini.constData());
    QVERIFY(r.ini.startsWith(
        withNativeLineEnds("ROMpath\t\t\t" + QFile::encodeName(folder_->path()) + '\n')));
    // A selector's value goes through untouched.
    QVERIFY(r.ini.contains(withNativeLineEnds("width\t\t\t18\n")));
}

void LaunchTest::settingsPerGame_data() {
    QTest::addColumn<bool>("perGame");
    QTest::newRow("checked") << true;
    QTest::newRow("not checked") << false;
}

// The profile is written with the launch's values, before vx.ini, only when asked.
void LaunchTest::settingsPerGame() {
    QFETCH(bool, perGame);

    const SessionResult result =
        go(QByteArray("demo.jag"), perGame ? "sound bootrom pergame" : "sound bootrom");
    QCOMPARE(result.outcome, LaunchOutcome::Started);
    const StandinRecord r = waitForStandinRecord(record_);
    QVERIFY(r.found);
    QVERIFY(containsLines(r.ini, valueLines("1001")));

    // The selection GO! makes of the game writes no profile: the launch does, when asked.
    QCOMPARE(QFile::exists("VELKcfg/demo.pti"), perGame);
    if (perGame)
        QCOMPARE(readBytes("VELKcfg/demo.pti"), r.ini);
}

void LaunchTest::laterLaunchDropsUncheckedBox() {
    QCOMPARE(go(QByteArray("demo.jag"), "sound fullscreen").outcome, LaunchOutcome::Started);
    QVERIFY(waitForStandinRecord(record_).found);

    QCOMPARE(go(QByteArray("demo.jag"), "fullscreen").outcome, LaunchOutcome::Started);
    const StandinRecord r = waitForStandinRecord(record_);
    QVERIFY(r.found);
    QCOMPARE(r.arguments, (QStringList{"demo.jag", "-fullscreen"}));
    QVERIFY(containsLines(r.ini, valueLines("0100")));
    QCOMPARE(session_->state().switches.bytes(), QByteArray(" -fullscreen"));
}

void LaunchTest::launchTakesInChangesOnDisk_data() {
    QTest::addColumn<QByteArray>("config");  // appended to vx.ini; "removed": vx.ini deleted
    QTest::addColumn<QByteArray>("profile"); // appended to the profile
    QTest::addColumn<QByteArray>("held");    // the window's width; empty: left alone
    QTest::addColumn<bool>("perGame");
    QTest::addColumn<QByteArray>("width");   // written to both files
    QTest::addColumn<QByteArray>("joypadA"); // joypad1_a, which only vx.ini changes

    // Both files already hold these keys when the lines are appended, so the rows rely on the
    // later of two equal keys counting.
    const QByteArray vx = "width\t\t640\njoypad1_a\tK9\n";
    const QByteArray pti = "width\t\t800\n";
    QTest::newRow("vx.ini changed")
        << vx << QByteArray() << QByteArray() << true << QByteArray("640") << QByteArray("K9");
    QTest::newRow("profile changed")
        << QByteArray() << pti << QByteArray() << true << QByteArray("800") << QByteArray("29");
    // The emulator saves to vx.ini after a GO! that wrote both files: its value is the newer.
    QTest::newRow("both changed: vx.ini wins")
        << vx << pti << QByteArray() << true << QByteArray("640") << QByteArray("K9");
    // Only width was changed in the window, so it stays 1024 while joypad1_a still comes from
    // vx.ini. The choice is made per key, not per file.
    QTest::newRow("both changed and the window too")
        << vx << pti << QByteArray("1024\n") << true << QByteArray("1024") << QByteArray("K9");
    // The profile's 800 is ignored and nothing else changed, so width stays at 18 from init().
    QTest::newRow("profile not used without settings per game")
        << QByteArray() << pti << QByteArray() << false << QByteArray("18") << QByteArray("29");
    // The picked ROM is in the directory it was listed from.
    QTest::newRow("another ROM directory in vx.ini")
        << vx + "ROMpath\t\t\t/elsewhere\n"
        << QByteArray() << QByteArray() << true << QByteArray("640") << QByteArray("K9");
    // Nothing to merge from: vx.ini is written from what the window holds.
    QTest::newRow("vx.ini removed") << QByteArray("removed") << pti << QByteArray() << true
                                    << QByteArray("800") << QByteArray("29");
}

// A second launch takes in what changed in vx.ini and the profile since the
// first one wrote them, key by key, and keeps the window's own changes.
void LaunchTest::launchTakesInChangesOnDisk() {
    QFETCH(QByteArray, config);
    QFETCH(QByteArray, profile);
    QFETCH(QByteArray, held);
    QFETCH(bool, perGame);
    QFETCH(QByteArray, width);
    QFETCH(QByteArray, joypadA);
    QCOMPARE(go(QByteArray("demo.jag"), "pergame").outcome, LaunchOutcome::Started);
    QVERIFY(waitForStandinRecord(record_).found);

    if (config == "removed")
        QVERIFY(QFile::remove("vx.ini"));
    else
        QVERIFY(writeBytes("vx.ini", readBytes("vx.ini") + config));
    QVERIFY(writeBytes("VELKcfg/demo.pti", readBytes("VELKcfg/demo.pti") + profile));
    if (!held.isEmpty())
        session_->pick(settingsKeyIndex("width"), held);

    const SessionResult result = go(QByteArray("demo.jag"), perGame ? "pergame" : "");
    QCOMPARE(result.outcome, LaunchOutcome::Started);
    QVERIFY(waitForStandinRecord(record_).found);
    const QByteArray written = readBytes("vx.ini");
    QVERIFY2(written.contains(withNativeLineEnds("\nwidth\t\t\t" + width + '\n')),
             written.constData());
    QVERIFY2(written.contains(withNativeLineEnds("\njoypad1_a\t\t" + joypadA + '\n')),
             written.constData());
    QVERIFY(written.startsWith(
        withNativeLineEnds("ROMpath\t\t\t" + QFile::encodeName(folder_->path()) + '\n')));
    QCOMPARE(session_->settings().width.bytes(), width + '\n');
    QCOMPARE(result.changed[settingsKeyIndex("width")], held.isEmpty() && width != "18");
    if (perGame)
        QCOMPARE(readBytes("VELKcfg/demo.pti"), written);
}

void LaunchTest::refused_data() {
    QTest::addColumn<bool>("picked");
    QTest::addColumn<bool>("configRead");
    QTest::addColumn<LaunchOutcome>("outcome");
    QTest::addColumn<QString>("message");

    QTest::newRow("no ROM picked")
        << false << true << LaunchOutcome::NoRomSelected << "Must select rom image";
    QTest::newRow("vx.ini never read")
        << true << false << LaunchOutcome::NotReady
        << "You must select emulator executable file and a rom image first";
}

// A refused launch writes nothing, stores nothing and starts nothing.
void LaunchTest::refused() {
    QFETCH(bool, picked);
    QFETCH(bool, configRead);
    QFETCH(LaunchOutcome, outcome);
    QFETCH(QString, message);

    // An earlier launch left its ROM name and switches.
    QCOMPARE(go(QByteArray("earlier.jag"), "dsp").outcome, LaunchOutcome::Started);
    QVERIFY(waitForStandinRecord(record_).found);
    QVERIFY(QFile::remove("VELKcfg/last-launch"));
    if (!configRead) {
        QVERIFY(QFile::remove("vx.ini"));
        startSession();
    }
    const QByteArray config = readBytes("vx.ini");
    const std::optional<QByteArray> entry =
        picked ? std::optional<QByteArray>("demo.jag") : std::nullopt;

    const SessionResult result = go(entry, "sound fullscreen pergame");
    QCOMPARE(result.outcome, outcome);
    QCOMPARE(result.reason, message);
    // A picked entry is taken and the switches emptied before the readiness check.
    QCOMPARE(session_->state().romName.bytes(), QByteArray(picked ? "demo.jag" : "earlier.jag"));
    QCOMPARE(session_->state().switches.bytes(), QByteArray(picked ? "" : " -dsp"));
    QCOMPARE(readBytes("vx.ini"), config);
    QVERIFY(!QFile::exists("VELKcfg/demo.pti"));
    QVERIFY(!QFile::exists("VELKcfg/last-launch"));
    QVERIFY(!waitForStandinRecord(record_, 500).found);
}

// Starting over a stale vx.ini would run the emulator with other settings
// than the ones just chosen.
// A GO! that failed there leaves the launch record naming the game whose
// settings vx.ini still holds, and the next start picks that game again.
void LaunchTest::configNotWritten() {
    QCOMPARE(go(QByteArray("alpha.jag"), "pergame").outcome, LaunchOutcome::Started);
    QVERIFY(waitForStandinRecord(record_).found);
    const QByteArray record = readBytes("VELKcfg/last-launch");
    QVERIFY(record.startsWith(profilePathForEntry("alpha.jag") + '\0'));
    session_->pick(settingsKeyIndex("width"), "800\n");
    QVERIFY(setWriteProtected("vx.ini", true));
    const QByteArray config = readBytes("vx.ini");

    const SessionResult result = go(QByteArray("Zed.jag"), "sound pergame");
    QVERIFY(setWriteProtected("vx.ini", false));
    QCOMPARE(result.outcome, LaunchOutcome::ConfigNotWritten);
    // Windows answers a read-only file's write with "Access denied".
    QVERIFY2(result.reason.contains("'vx.ini'") &&
                 result.reason.endsWith("The emulator was not started."),
             qPrintable(result.reason));
    QVERIFY(!waitForStandinRecord(record_, 500).found);
    QCOMPARE(readBytes("vx.ini"), config);
    QCOMPARE(readBytes("VELKcfg/last-launch"), record);
}

void LaunchTest::startFails_data() {
    // The reasons are fragments of the message, as the test only looks for them inside the full
    // text.
    QTest::addColumn<QString>("program"); // relative to the working directory
    QTest::addColumn<QString>("reason");

    // A file that is no program: launch_wine_test, where the rules for .exe apply.
    QTest::newRow("no emulator chosen") << QString() << "No emulator executable";
    QTest::newRow("missing file") << "gone/vx"
                                  << "does not exist";
    // init() has already made this folder, so the path exists but can't be run.
    QTest::newRow("a directory") << "VELKcfg"
                                 << "directory";
}

// The failure is reported with its reason and the program's name; vx.ini is
// already written by then.
void LaunchTest::startFails() {
    QFETCH(QString, program);
    QFETCH(QString, reason);

    const QString path = program.isEmpty() ? QString() : folder_->path(program);
    session_->setEmulator(QFile::encodeName(path));

    const SessionResult result = go(QByteArray("demo.jag"), "sound");
    QCOMPARE(result.outcome, LaunchOutcome::StartFailed);
    QVERIFY2(result.reason.contains(reason), qPrintable(result.reason));
    if (!path.isEmpty())
        QVERIFY2(result.reason.contains(QDir::toNativeSeparators(path)), qPrintable(result.reason));
    QVERIFY(QFile::exists("vx.ini"));
}

// ShellExecute-style lookup: a name without a directory is the one beside
// vx.ini, not whatever PATH offers.
void LaunchTest::bareProgramNameIsTakenFromCurrentDirectory() {
    const QString local = QFileInfo(standinPath()).fileName();
    QVERIFY(QFile::copy(standinPath(), local));
    session_->setEmulator(QFile::encodeName(local));

    const SessionResult result = go(QByteArray("demo.jag"), "");
    QCOMPARE(result.outcome, LaunchOutcome::Started);
    const StandinRecord r = waitForStandinRecord(record_);
    QVERIFY(r.found);
    QCOMPARE(r.arguments, QStringList{"demo.jag"});
}

void LaunchTest::romArgumentWorkedOutAhead_data() {
    QTest::addColumn<QString>("romFolder"); // the one worked out for, below the ROM folder
    QTest::addColumn<QByteArray>("romName");
    QTest::addColumn<bool>("used");

    QTest::newRow("same ROM, same folder") << "" << QByteArray("demo.jag") << true;
    QTest::newRow("another folder") << "other" << QByteArray("demo.jag") << false;
    QTest::newRow("another ROM") << "" << QByteArray("other.jag") << false;
}

// GO!'s check works out the emulator's ROM name beside the window (on Windows
// it may ask the ROM folder for a short name); the launch uses that, asking
// the folder nothing, but only for the ROM and folder it was worked out for.
void LaunchTest::romArgumentWorkedOutAhead() {
    QFETCH(QString, romFolder);
    QFETCH(QByteArray, romName);
    QFETCH(bool, used);
    QVERIFY(QFile(folder_->path("demo.jag")).open(QIODevice::WriteOnly));

    // The check's answer carries the name for the folder the emulator looks in.
    RomCheck check;
    check.folder = check.romFolder = emulatorRomFolder(settings_);
    check.entry = "demo.jag";
    const RomCheck answered = answerRomCheck(check);
    QCOMPARE(answered.listed, std::optional<bool>(true));
    QVERIFY(answered.argument);
    QCOMPARE(answered.argument->romFolder, emulatorRomFolder(settings_));
    QCOMPARE(answered.argument->romName, QByteArray("demo.jag"));
    QCOMPARE(answered.argument->name, QByteArray("demo.jag"));
    check.entry = "gone.jag";
    QVERIFY(!answerRomCheck(check).argument);

    // One the check could have made on Windows, unlike what the folder gives here.
    const QString folder = emulatorRomFolder(settings_);
    const RomArgument ahead{"DEMO~1.JAG", QByteArray(), true,
                            romFolder.isEmpty() ? folder : folder + '/' + romFolder, romName};
    const SessionResult result = go(QByteArray("demo.jag"), "", ahead);
    QCOMPARE(result.outcome, LaunchOutcome::Started);
    const StandinRecord r = waitForStandinRecord(record_);
    QVERIFY(r.found);
    QCOMPARE(r.arguments, QStringList{used ? "DEMO~1.JAG" : "demo.jag"});
}

// Needs no display, as only a QCoreApplication is made. The .moc include has to follow because the
// Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(LaunchTest)
#include "launch_test.moc"
