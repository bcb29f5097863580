// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// `velk --launch NAME` run as its own process in a prepared emulator folder,
// with no display to be had: what the stand-in emulator received, and for
// each refusal its message, its exit status and the files left alone.

#include "ordinary_user.h"
#include "platform_expect.h"
#include "process_end.h"
#include "res/version.h"
#include "scratch_folder.h"
#include "services/location_store.h"
#include "standin.h"
#include "test_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QtTest>

#include <optional>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A scratch directory holding the emulator folder "emu" (vx.ini naming
// "emu/roms", the ROMs, no settings directory or backup yet) and the
// launcher's own configuration directory "config" with the stand-in stored
// as the emulator. The record of a started stand-in lands in "record".
class LaunchScratch : public ScratchFolder {
public:
    LaunchScratch() : ScratchFolder(QStringLiteral("emu")) {
        // The ordinary user of the permission case must be able to get in.
        QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                          QFile::ExeGroup);
        writeConfig();
        addRoms({QStringLiteral("my game.jag"), QStringLiteral("-dash.jag"),
                 QStringLiteral("other.zip"), QStringLiteral("notes.txt")},
                "rom image");
        storeLocation(standinPath());
    }
    ~LaunchScratch() {
        // Write access back, so the scratch directory can be removed.
        for (const QString& dir : {path("emu"), path("emu/VELKcfg")})
            QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The file's bytes, or "<missing>" where there is none.
    QByteArray contents(const QString& relative) const {
        return exists(relative) ? read(relative) : QByteArray("<missing>");
    }

    // Every file and directory below the root but the record, with its bytes.
    QMap<QString, QByteArray> snapshot() const {
        QMap<QString, QByteArray> files;
        QDirIterator it(path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString relative = QDir(path()).relativeFilePath(file);
            if (relative != QLatin1String("record"))
                files[relative] = it.fileInfo().isDir() ? QByteArray("<dir>") : contents(relative);
        }
        return files;
    }

    // What the root holds besides the test's location store ("config", which
    // is the registry on Windows).
    QStringList rootEntries() const {
        QStringList entries =
            QDir(path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        entries.removeAll(QStringLiteral("config"));
        return entries;
    }

    // The vx.ini the folder starts with: only sound of the four boxes is on.
    QByteArray config() const { return completeConfig(romDir()); }
};

struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs command (the launcher first, perhaps wrapped) in the emulator folder
// with no display and no usable GUI platform: making a GUI application there
// would abort the process.
QProcessEnvironment environmentFor(const LaunchScratch& folder, const QString& platform) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    folder.store().addTo(env);
    env.insert(QStringLiteral("VELK_STANDIN_RECORD"), folder.path(QStringLiteral("record")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

Run runIn(const LaunchScratch& folder, const QStringList& command,
          const QString& workingDirectory = QStringLiteral("emu"),
          const std::optional<QProcessEnvironment>& environment = std::nullopt) {
    QProcess process;
    process.setProcessEnvironment(
        environment.value_or(environmentFor(folder, QStringLiteral("velk-no-such-platform"))));
    process.setWorkingDirectory(folder.path(workingDirectory));
    process.start(command.first(), command.mid(1));
    Run run;
    if (!waitForEnd(process, 30000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

Run velk(const LaunchScratch& folder, const QStringList& args) {
    return runIn(folder, QStringList{QStringLiteral(VELK_EXE_PATH)} + args);
}

// Replaces @ROOT@, @ROMS@, @GONE@ (an emulator that is not there) and
// @SHOWN@ with the folder's paths, the last three as the launcher shows them:
// @SHOWN@ takes in the rest of the path, up to a quote or the end. @STORE@
// stands for the words on a missing stored emulator.
QString placed(QString text, const LaunchScratch& folder) {
    static const QRegularExpression shown(QStringLiteral("@SHOWN@([^']*)"));
    for (QRegularExpressionMatch m = shown.match(text); m.hasMatch(); m = shown.match(text))
        text.replace(m.capturedStart(), m.capturedLength(),
                     nativePath(folder.path() + m.captured(1)));
    return text
        .replace(QLatin1String("@ROMS@"), QDir::toNativeSeparators(folder.emulatorPath("roms")))
        .replace(QLatin1String("@GONE@"), nativePath(folder.path(QStringLiteral("gone/vx"))))
        .replace(QLatin1String("@STORE@"), noStoredEmulatorText(folder.path("config")))
        .replace(QLatin1String("@ROOT@"), folder.path());
}

// text as Notepad's "Unicode" (little-endian) or "Unicode big endian" saves
// it: UTF-16 after its byte order mark.
QByteArray utf16Text(const QByteArray& text, bool littleEndian) {
    QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const QChar c : QString::fromUtf8(text)) {
        const char16_t unit = c.unicode();
        const char low = char(unit & 0xff), high = char(unit >> 8);
        bytes += littleEndian ? QByteArray{low, high} : QByteArray{high, low};
    }
    return bytes;
}

QStringList placed(QStringList texts, const LaunchScratch& folder) {
    for (QString& text : texts)
        text = placed(text, folder);
    return texts;
}

} // namespace

class LaunchCommandTest : public QObject {
    Q_OBJECT

private slots:
    void launchStartsTheGameWithItsSettings_data();
    void launchStartsTheGameWithItsSettings();
    void movedCollectionStillPlays();
    void refusalsAndFailures_data();
    void refusalsAndFailures();
    void helpAndVersionNeedNoDisplay();
    void findsTheEmulatorsFolder_data();
    void findsTheEmulatorsFolder();
    void windowRunsInTheFolderItIsGiven();
    void utf16ProfileIsNotWrittenOver();
    void profileFailureToldOnce();
    void settingsFolderLinkFollowedOnlyWhereTrusted_data();
    void settingsFolderLinkFollowedOnlyWhereTrusted();
    void messagesGoOutInUtf8_data();
    void messagesGoOutInUtf8();
    void deepFolderStartsThereOrNowhere();
    void folderNamedInLatin1IsUsedAsIs_data();
    void folderNamedInLatin1IsUsedAsIs();
    void windowWithoutDisplaySaysSo_data();
    void windowWithoutDisplaySaysSo();
    void speaksTheRunsLanguage_data();
    void speaksTheRunsLanguage();
    void englishUnchangedWhereAsked();
};

void LaunchCommandTest::launchStartsTheGameWithItsSettings_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("storedProfile"); // lines over the profile, or none
    QTest::addColumn<QStringList>("emulatorArgs");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QByteArray>("values"); // sound fullscreen show_fps boot_from_bootrom

    // The game's profile turns sound off and the other three on: its values
    // decide, not those of vx.ini.
    QTest::newRow("blank in the name, with a profile")
        << QStringList{"--launch", "my game.jag"}
        << QByteArray("sound\t0\nfullscreen\t1\nshow_fps\t1\nboot_from_bootrom\t1\nwidth\t640\n"
                      "joypad1_b\tK2\n")
        << QStringList{"my game.jag", "-fullscreen", "-bootrom", "-showfps"}
        << "VELKcfg/my game.pti" << QByteArray("0111");
    QTest::newRow("leading dash, DSP on")
        << QStringList{"--launch", "-dash.jag", "--dsp"} << QByteArray()
        << QStringList{"-dash.jag", "-sound", "-dsp"} << "VELKcfg/-dash.pti" << QByteArray("1000");
    QTest::newRow("leading dash after =")
        << QStringList{"--launch=-dash.jag"} << QByteArray() << QStringList{"-dash.jag", "-sound"}
        << "VELKcfg/-dash.pti" << QByteArray("1000");
    QTest::newRow("relative path to a zipped image")
        << QStringList{"--launch", "roms/other.zip"} << QByteArray()
        << QStringList{"other.zip", "-sound"} << "VELKcfg/other.pti" << QByteArray("1000");
    QTest::newRow("name without its extension")
        << QStringList{"--launch", "my game"} << QByteArray()
        << QStringList{"my game.jag", "-sound"} << "VELKcfg/my game.pti" << QByteArray("1000");
    QTest::newRow("zipped image without its extension")
        << QStringList{"--launch", "other"} << QByteArray() << QStringList{"other.zip", "-sound"}
        << "VELKcfg/other.pti" << QByteArray("1000");
    // A person's spelling: letter case decides nothing when one image fits.
    QTest::newRow("name in another letter case")
        << QStringList{"--launch", "MY Game"} << QByteArray()
        << QStringList{"my game.jag", "-sound"} << "VELKcfg/my game.pti" << QByteArray("1000");
    QTest::newRow("file name in another letter case")
        << QStringList{"--launch", "Other.ZIP"} << QByteArray()
        << QStringList{"other.zip", "-sound"} << "VELKcfg/other.pti" << QByteArray("1000");
    QTest::newRow("absolute path")
        << QStringList{"--dsp", "--launch", "@ROOT@/emu/roms/../roms/my game.jag"} << QByteArray()
        << QStringList{"my game.jag", "-sound", "-dsp"} << "VELKcfg/my game.pti"
        << QByteArray("1000");
}

void LaunchCommandTest::launchStartsTheGameWithItsSettings() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, storedProfile);
    QFETCH(QStringList, emulatorArgs);
    QFETCH(QString, profile);
    QFETCH(QByteArray, values);
    LaunchScratch folder;
    if (!storedProfile.isEmpty())
        folder.write("emu/" + profile, storedProfile);

    const Run run = velk(folder, placed(args, folder));

    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.status, 0);
    const StandinRecord started = waitForStandinRecord(folder.path("record"));
    QVERIFY(started.found);
    QCOMPARE(started.arguments, emulatorArgs);
    QCOMPARE(started.workingDirectory, QFileInfo(folder.path("emu")).canonicalFilePath());
    QVERIFY(started.iniPresent);
    QCOMPARE(started.ini, folder.contents("emu/vx.ini"));
    const char* keys[] = {"sound", "fullscreen", "show_fps", "boot_from_bootrom"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(configValue(started.ini, keys[i]), QByteArray(1, values[i]));
    const bool fromProfile = !storedProfile.isEmpty();
    QCOMPARE(configValue(started.ini, "width"), QByteArray(fromProfile ? "640" : "320"));
    QCOMPARE(configValue(started.ini, "joypad1_b"), QByteArray(fromProfile ? "K2" : "K1"));
    QCOMPARE(configValue(started.ini, "ROMpath"), folder.romDir());
    // "Settings per game" is on: the game's profile holds what the emulator saw.
    QCOMPARE(folder.contents("emu/" + profile), started.ini);
    // As at a first start, the vx.ini found is kept before it is rewritten.
    QCOMPARE(folder.contents("emu/vx.ini.BAK"), folder.config());
}

// The ROM images moved to another folder, and vx.ini names it: the game's
// profile, made before, still names the old one, but the emulator is told
// the folder the game was found in, and the profile is saved with it.
void LaunchCommandTest::movedCollectionStillPlays() {
    LaunchScratch folder;
    QVERIFY(velk(folder, {"--launch", "my game.jag"}).status == 0);
    QVERIFY(waitForStandinRecord(folder.path("record")).found);
    QCOMPARE(configValue(folder.read("emu/VELKcfg/my game.pti"), "ROMpath"), folder.romDir());
    QFile::remove(folder.path("record"));

    QVERIFY(QDir().rename(folder.emulatorPath("roms"), folder.emulatorPath("newroms")));
    const QByteArray moved = QFile::encodeName(folder.emulatorPath("newroms"));
    folder.writeConfig("ROMpath\t\t\t" + moved + '\n');
    const Run run = velk(folder, {"--launch", "my game.jag"});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    const StandinRecord started = waitForStandinRecord(folder.path("record"));
    QVERIFY(started.found);
    QCOMPARE(configValue(started.ini, "ROMpath"), moved);
    QCOMPARE(configValue(folder.read("emu/VELKcfg/my game.pti"), "ROMpath"), moved);
}

void LaunchCommandTest::refusalsAndFailures_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("changed"); // every file that may change

    const QStringList game{"--launch", "my game.jag"};
    const QString usage = QStringLiteral("\nTry 'velk --help' for more information.");
    QTest::newRow("unknown option") << QStringList{"--lanch", "my game.jag"} << "" << 2
                                    << "Unknown option 'lanch'." + usage << QStringList();
    QTest::newRow("no name") << QStringList{"--launch"} << "" << 2
                             << "Missing value after '--launch'." + usage << QStringList();
    QTest::newRow("DSP alone") << QStringList{"--dsp"} << "" << 2
                               << "--dsp goes with --launch NAME." + usage << QStringList();
    QTest::newRow("a second name") << game + QStringList{"other.zip"} << "" << 2
                                   << "Unexpected argument 'other.zip'." + usage << QStringList();
    QTest::newRow("two games") << game + QStringList{"--launch", "other.zip"} << "" << 2
                               << "Only one --launch NAME at a time." + usage << QStringList();
    // The toolkit's own options are refused by their names.
    QTest::newRow("toolkit option") << QStringList{"-style", "Fusion"} << "" << 2
                                    << "Unknown option 'style'." + usage << QStringList();
    QTest::newRow("toolkit option with a game")
        << QStringList{"-platform", "xcb", "--launch", "my game.jag"} << "" << 2
        << "Unknown option 'platform'." + usage << QStringList();
    QTest::newRow("folder not named")
        << QStringList{"-C"} << "" << 2 << "Missing value after '-C'." + usage << QStringList();
    QTest::newRow("folder that does not exist")
        << QStringList{"-C", "@ROOT@/nowhere", "--launch", "my game.jag"} << "" << 2
        << "Cannot run in '@SHOWN@/nowhere': it does not exist." << QStringList();
    QTest::newRow("folder that is a file")
        << QStringList{"-C", "@ROOT@/emu/vx.ini", "--launch", "my game.jag"} << "" << 2
        << "Cannot run in '@SHOWN@/emu/vx.ini': it is not a folder." << QStringList();
    const QString noConfig = QStringLiteral(
        "Can't open 'vx.ini' in '@SHOWN@/emu'... (No such file or directory)\nRun velk in the "
        "emulator's folder, the one that holds vx.ini, or name it with -C DIR.");
    QTest::newRow("no vx.ini") << game << "remove vx.ini" << 3 << noConfig << QStringList();
    const QString noLocation = QStringLiteral("@STORE@");
    QTest::newRow("no location store")
        << game << "remove store" << 4 << noLocation << QStringList();
    QTest::newRow("store without a location")
        << game << "empty store" << 4 << noLocation << QStringList();
    QTest::newRow("name not in the directory")
        << QStringList{"--launch", "missing.jag"} << "" << 5
        << "No ROM image 'missing.jag' in '@ROMS@'. The closest names: '-dash.jag', "
           "'my game.jag' and 'other.zip'."
        << QStringList();
    QTest::newRow("name without extension, no image")
        << QStringList{"--launch", "notes"} << "" << 5
        << "No ROM image 'notes' in '@ROMS@'. The closest names: 'other.zip', '-dash.jag' and "
           "'my game.jag'."
        << QStringList();
    QTest::newRow("name without extension, two images")
        << QStringList{"--launch", "other"} << "second image" << 5
        << "'other' names 'other.jag' and 'other.zip' in '@ROMS@': give the whole file name."
        << QStringList();
    QTest::newRow("name in another letter case, two images")
        << QStringList{"--launch", "OTHER"} << "second image" << 5
        << "'OTHER' names 'other.jag' and 'other.zip' in '@ROMS@': give the whole file name."
        << QStringList();
    QTest::newRow("no image at all") << QStringList{"--launch", "my game"} << "empty rom directory"
                                     << 5 << "No ROM image 'my game' in '@ROMS@'." << QStringList();
    // Not found for want of a listing: the cause goes with it.
    QTest::newRow("ROM directory that cannot be listed")
        << game << "unlistable rom directory" << 5
        << "No ROM image 'my game.jag' in '@ROMS@': it cannot be listed (Permission denied)."
        << QStringList();
    QTest::newRow("ROM directory named relative to the folder")
        << QStringList{"--launch", "missing.jag"} << "relative rom path" << 5
        << "No ROM image 'missing.jag' in '@ROMS@'. The closest names: '-dash.jag', "
           "'my game.jag' and 'other.zip'."
        << QStringList();
    QTest::newRow("file the ROM list does not show")
        << QStringList{"--launch", "notes.txt"} << "" << 5
        << "No ROM image 'notes.txt' in '@ROMS@'. The closest names: 'other.zip', '-dash.jag' "
           "and 'my game.jag'."
        << QStringList();
    QTest::newRow("image in another directory")
        << QStringList{"--launch", "@ROOT@/elsewhere/my game.jag"} << "image elsewhere" << 5
        << "No ROM image '@ROOT@/elsewhere/my game.jag' in '@ROMS@'." << QStringList();
    // The folder holds vx.ini: no hint to go to the emulator's folder.
    QTest::newRow("vx.ini unreadable")
        << game << "unreadable vx.ini" << 3
        << "Can't open 'vx.ini' in '@SHOWN@/emu'... (Permission denied)" << QStringList();
    // Notepad's "Unicode" and PowerShell 5's > write UTF-16: such a vx.ini
    // would read as no settings, and saving those would wipe the user's.
    const QString utf16 = "Can't open 'vx.ini' in '@SHOWN@/emu'... (it is saved as UTF-16, which "
                          "the emulator cannot read; save it as UTF-8 or ANSI)";
    QTest::newRow("vx.ini in UTF-16 LE")
        << game << "utf-16le vx.ini" << 3 << utf16 << QStringList();
    QTest::newRow("vx.ini in UTF-16 BE")
        << game << "utf-16be vx.ini" << 3 << utf16 << QStringList();
    // The folder locked, no backup can be made either, and that is told too.
    QTest::newRow("vx.ini not writable")
        << game << "lock folder" << 6
        << "Cannot copy 'vx.ini' to 'vx.ini.BAK': Permission denied.\n'vx.ini' is write-protected; "
           "it was not changed. The emulator was not started."
        << QStringList{"emu/VELKcfg/my game.pti"};
    QTest::newRow("emulator gone")
        << game << "store gone emulator" << 7 << "Cannot start '@GONE@': the file does not exist."
        << QStringList{"emu/vx.ini", "emu/vx.ini.BAK", "emu/VELKcfg", "emu/VELKcfg/my game.pti",
                       "emu/VELKcfg/last-launch"};
}

void LaunchCommandTest::refusalsAndFailures() {
    QFETCH(QStringList, args);
    QFETCH(QString, setup);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(QStringList, changed);
    LaunchScratch folder;
    QStringList command{QStringLiteral(VELK_EXE_PATH)};
    if (setup == "remove vx.ini") {
        QVERIFY(QFile::remove(folder.path("emu/vx.ini")));
    } else if (setup == "remove store") {
        folder.store().remove();
    } else if (setup == "empty store") {
        folder.store().makeEmpty();
    } else if (setup == "image elsewhere") {
        folder.write("elsewhere/my game.jag", "rom image");
    } else if (setup == "empty rom directory") {
        for (const char* rom : {"my game.jag", "-dash.jag", "other.zip"})
            QVERIFY(QFile::remove(folder.emulatorPath("roms") + '/' + rom));
    } else if (setup == "second image") {
        folder.write("emu/roms/other.jag", "rom image");
    } else if (setup == "relative rom path") {
        folder.write("emu/vx.ini", completeConfig("roms"));
    } else if (setup == "store gone emulator") {
        folder.storeLocation(folder.path("gone/vx"));
    } else if (setup == "unreadable vx.ini") {
        QVERIFY(QFile::setPermissions(folder.path("emu/vx.ini"), QFile::WriteOwner));
        const std::optional<QStringList> asUser = commandAsOrdinaryUser(command);
        if (!asUser)
            QSKIP("file permissions cannot be made to bind here");
        command = *asUser;
    } else if (setup == "unlistable rom directory") {
#ifdef Q_OS_WIN
        QSKIP("a Windows folder's permissions are not set through its mode bits");
#endif
        QVERIFY(QFile::setPermissions(folder.emulatorPath("roms"), QFileDevice::Permissions()));
        const std::optional<QStringList> asUser = commandAsOrdinaryUser(command);
        if (!asUser)
            QSKIP("directory permissions cannot be made to bind here");
        command = *asUser;
    } else if (setup.startsWith("utf-16")) {
        folder.write("emu/vx.ini", utf16Text(folder.config(), setup == "utf-16le vx.ini"));
    } else if (setup == "lock folder") {
        // The profile can be written, vx.ini cannot be replaced.
        QVERIFY(QDir().mkdir(folder.path("emu/VELKcfg")));
        const auto everyone = QFileDevice::Permissions(0x7777); // rwx for all
        QVERIFY(QFile::setPermissions(folder.path("emu/VELKcfg"), everyone));
        QVERIFY(QFile::setPermissions(folder.path("emu"), QFile::ReadOwner | QFile::ExeOwner |
                                                              QFile::ReadOther | QFile::ExeOther |
                                                              QFile::ReadGroup | QFile::ExeGroup));
        const std::optional<QStringList> asUser = commandAsOrdinaryUser(command);
        if (!asUser)
            QSKIP("directory permissions cannot be made to bind here");
        command = *asUser;
    }
    QMap<QString, QByteArray> expected = folder.snapshot();

    const Run run = runIn(folder, command + placed(args, folder));
    if (setup == "unlistable rom directory")
        QFile::setPermissions(folder.emulatorPath("roms"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(QString::fromLocal8Bit(run.err), QString::fromLocal8Bit(withNativeLineEnds(
                                                  (placed(message, folder) + '\n').toLocal8Bit())));
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.status, status);
    QVERIFY(!waitForStandinRecord(folder.path("record"), 300).found);
    QMap<QString, QByteArray> after = folder.snapshot();
    for (const QString& file : changed) {
        QVERIFY2(after.contains(file), qPrintable(file));
        expected.remove(file);
        after.remove(file);
    }
    QCOMPARE(after, expected);
}

void LaunchCommandTest::helpAndVersionNeedNoDisplay() {
    LaunchScratch folder;
    const QMap<QString, QByteArray> before = folder.snapshot();

    const Run version = velk(folder, {"--version"});
    QCOMPARE(version.status, 0);
    QCOMPARE(version.err, QByteArray());
    QCOMPARE(version.out, withNativeLineEnds("velk " VELK_VERSION_STRING "\n"));

    const Run help = velk(folder, {"--help"});
    QCOMPARE(help.status, 0);
    QCOMPARE(help.err, QByteArray());
    QVERIFY2(help.out.startsWith("Usage: "), help.out.constData());
    for (const char* line : {"--launch <NAME>", "--dsp", "--version", "\n  0  ", "\n  2  ",
                             "\n  3  ", "\n  4  ", "\n  5  ", "\n  6  ", "\n  7  ", "\n  8  "})
        QVERIFY2(help.out.contains(line), line);

    for (const char* line : {"-C, --directory <DIR>", "-h, --help"})
        QVERIFY2(help.out.contains(line), line);
    // The statuses come after the description and before the options, a blank line on each side.
    for (const char* seam :
         {"in that directory.\n\nExit status:\n  0  ", "(--launch needs none)\n\nOptions:\n  -h"})
        QVERIFY2(help.out.contains(withNativeLineEnds(seam)), seam);
    // An 80-column console shows a line of 80 characters with a blank one after it.
    for (const QByteArray& line : help.out.split('\n'))
        QVERIFY2(line.trimmed().size() < 80, line.constData());
    // No option of the toolkit's is accepted, so none is listed.
    const Run helpAll = velk(folder, {"--help-all"});
    QCOMPARE(helpAll.status, 0);
    QCOMPARE(helpAll.out, help.out);
    QVERIFY(!help.out.contains("help-all"));
    QVERIFY(!help.out.contains("Qt"));

    QCOMPARE(folder.snapshot(), before);
}

// Run elsewhere, --launch works in the folder -C names, or else in the
// stored emulator's folder; with neither it names the folder it looked in.
void LaunchCommandTest::findsTheEmulatorsFolder_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    const QStringList game{"--launch", "my game.jag"};
    QTest::newRow("-C") << QStringList{"-C", "@ROOT@/emu"} + game << "" << 0 << "";
    QTest::newRow("--directory=, relative")
        << QStringList{"--directory=emu"} + game << "" << 0 << "";
    QTest::newRow("stored emulator's folder") << game << "emulator in emu" << 0 << "";
    const QString noConfig = QStringLiteral(
        "Can't open 'vx.ini' in '%1'... (No such file or directory)\nRun velk in the "
        "emulator's folder, the one that holds vx.ini, or name it with -C DIR.");
    QTest::newRow("stored emulator's folder holds no vx.ini")
        << game << "" << 3 << noConfig.arg("@SHOWN@");
    QTest::newRow("stored emulator's folder is gone")
        << game << "emulator gone" << 3
        << "The emulator velk remembers is gone: its folder '@SHOWN@/gone' no longer exists.\n"
           "Run velk in the emulator's folder, the one that holds vx.ini, or name it with -C DIR.";
    // A folder named is used as named, even where the stored one would do.
    QTest::newRow("-C names a folder without vx.ini")
        << QStringList{"-C", "@ROOT@/other"} + game << "emulator in emu" << 3
        << noConfig.arg("@SHOWN@/other");
}

void LaunchCommandTest::findsTheEmulatorsFolder() {
    QFETCH(QStringList, args);
    QFETCH(QString, setup);
    QFETCH(int, status);
    QFETCH(QString, message);
    LaunchScratch folder;
    QVERIFY(QDir().mkpath(folder.path("other")));
    if (setup == "emulator in emu") {
        QVERIFY(QFile::copy(standinPath(), folder.path("emu/vx")));
        folder.storeLocation(folder.path("emu/vx"));
    } else if (setup == "emulator gone") {
        folder.storeLocation(folder.path("gone/vx"));
    }

    // Started in the root, the folder that holds emu and the settings.
    const Run run =
        runIn(folder, QStringList{QStringLiteral(VELK_EXE_PATH)} + placed(args, folder), QString());

    QCOMPARE(QString::fromLocal8Bit(run.err),
             message.isEmpty() ? QString()
                               : QString::fromLocal8Bit(withNativeLineEnds(
                                     (placed(message, folder) + '\n').toLocal8Bit())));
    QCOMPARE(run.status, status);
    const StandinRecord started = waitForStandinRecord(folder.path("record"), status ? 300 : 5000);
    QCOMPARE(started.found, status == 0);
    QVERIFY(QDir(folder.path()).rmdir(QStringLiteral("other")));
    if (started.found) {
        QCOMPARE(started.workingDirectory, QFileInfo(folder.path("emu")).canonicalFilePath());
        QCOMPARE(started.arguments, QStringList({"my game.jag", "-sound"}));
    }
    // Nothing is made in the folder it was started in.
    QCOMPARE(folder.rootEntries(),
             QStringList({"emu"}) + (started.found ? QStringList{"record"} : QStringList()));
}

// -C without --launch opens the window there: its start-up keeps the first
// backup of that folder's vx.ini, and nothing is made where it was started.
void LaunchCommandTest::windowRunsInTheFolderItIsGiven() {
    LaunchScratch folder;
    QVERIFY(QDir().mkdir(folder.path("emu/VELKcfg"))); // no notice box before the backup
    QProcess process;
    process.setProcessEnvironment(environmentFor(folder, QStringLiteral("offscreen")));
    process.setWorkingDirectory(folder.path());
    process.start(QStringLiteral(VELK_EXE_PATH), {"-C", folder.path("emu")});
    QVERIFY(process.waitForStarted());

    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(folder.path("emu/vx.ini.BAK")), 30000);
    QCOMPARE(process.state(), QProcess::Running); // the window is open
    process.kill();
    process.waitForFinished();
    QCOMPARE(folder.contents("emu/vx.ini.BAK"), folder.config());
    QCOMPARE(folder.rootEntries(), QStringList({"emu"}));
}

// A profile that cannot be saved fails at the game's selection and again at
// its launch: the user hears of it once, and the game still starts.
// A profile saved as UTF-16 is told and never written over; the game
// starts with the settings of vx.ini.
void LaunchCommandTest::utf16ProfileIsNotWrittenOver() {
    LaunchScratch folder;
    const QByteArray profile = utf16Text("width\t\t\t640\r\nsound\t\t\t0\r\n", true);
    folder.write("emu/VELKcfg/my game.pti", profile);

    const Run run = velk(folder, {"--launch", "my game.jag"});

    QCOMPARE(run.status, 0);
    QCOMPARE(QString::fromLocal8Bit(run.err),
             "Cannot read '" + nativePath("VELKcfg/my game.pti") +
                 "': it is saved as UTF-16, which the emulator cannot read; save it as UTF-8 or "
                 "ANSI. It is kept as it is; the settings already held stay in use." +
                 QString::fromLocal8Bit(withNativeLineEnds("\n")));
    QCOMPARE(folder.read("emu/VELKcfg/my game.pti"), profile);
    const StandinRecord started = waitForStandinRecord(folder.path("record"));
    QVERIFY(started.found);
    QCOMPARE(started.arguments, QStringList({"my game.jag", "-sound"}));
}

void LaunchCommandTest::profileFailureToldOnce() {
    LaunchScratch folder;
    // The build folder may be closed to other users (a clone in root's home):
    // the ordinary user starts a copy of the stand-in.
    QVERIFY(QDir().mkdir(folder.path("bin")));
    const QString standin = usableByAnyone(standinPath(), folder.path("bin"));
    QVERIFY(!standin.isEmpty());
    folder.storeLocation(standin);
    // The folder and vx.ini may be written, the settings folder not; the
    // stand-in's record goes to the root.
    QVERIFY(QDir().mkdir(folder.path("emu/VELKcfg")));
    const auto everyone = QFileDevice::Permissions(0x7777); // rwx for all
    QVERIFY(QFile::setPermissions(folder.path(), everyone));
    QVERIFY(QFile::setPermissions(folder.path("emu"), everyone));
    QVERIFY(QFile::setPermissions(folder.path("emu/vx.ini"), everyone));
    QVERIFY(QFile::setPermissions(folder.path("emu/VELKcfg"),
                                  QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                      QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
    const std::optional<QStringList> command =
        commandAsOrdinaryUser({QStringLiteral(VELK_EXE_PATH), "--launch", "my game.jag"});
    if (!command)
        QSKIP("directory permissions cannot be made to bind here");

    const Run run = runIn(folder, *command);

    QCOMPARE(run.status, 0);
    const QString err = QString::fromLocal8Bit(run.err);
    QVERIFY2(err.startsWith("Cannot write '" + nativePath("VELKcfg/my game.pti") + "': "),
             qPrintable(err));
    // The profile's failure once; the launch record beside it fails on its own.
    const QString profileFailure = "Cannot write '" + nativePath("VELKcfg/my game.pti") + "'";
    QCOMPARE(err.count(profileFailure), 1);
    QVERIFY(waitForStandinRecord(folder.path("record")).found);
}

void LaunchCommandTest::settingsFolderLinkFollowedOnlyWhereTrusted_data() {
    QTest::addColumn<bool>("othersLink"); // else the launcher's user's, in a folder of theirs
    QTest::newRow("another user's link in a shared emulator folder") << true;
    QTest::newRow("own link in an own closed folder") << false;
}

// VELKcfg as a link to a folder of the launcher's user: made by another user
// in a shared emulator folder (mode 777), it would aim the profile and the
// launch record at that folder, so neither is written there and each refusal
// is told; the user's own link in their own folder is followed.
void LaunchCommandTest::settingsFolderLinkFollowedOnlyWhereTrusted() {
    QFETCH(bool, othersLink);
#ifdef Q_OS_WIN
    Q_UNUSED(othersLink);
    QSKIP("the owners and permission bits of this rule are Linux's and macOS's");
#else
    if (::geteuid() != 0)
        QSKIP("needs root to give links and folders to other users");
    constexpr uid_t launcherUser = 65534; // as commandAsOrdinaryUser runs it
    LaunchScratch folder;
    QVERIFY(QDir().mkdir(folder.path("bin")));
    const QString standin = usableByAnyone(standinPath(), folder.path("bin"));
    QVERIFY(!standin.isEmpty());
    folder.storeLocation(standin);
    QVERIFY(::chmod(QFile::encodeName(folder.path()).constData(), 0777) == 0);
    QVERIFY(::chmod(QFile::encodeName(folder.path("emu/vx.ini")).constData(), 0666) == 0);
    const QByteArray victimBytes = "width\t\t\t640\n";
    QVERIFY(QDir().mkdir(folder.path("victim")));
    folder.write("victim/my game.pti", victimBytes);
    for (const QString& mine : {folder.path("victim"), folder.path("victim/my game.pti")})
        QVERIFY(::chown(QFile::encodeName(mine).constData(), launcherUser, launcherUser) == 0);
    QVERIFY(QFile::link(folder.path("victim"), folder.path("emu/VELKcfg")));
    const uid_t linkOwner = othersLink ? 4321 : launcherUser;
    QVERIFY(::lchown(QFile::encodeName(folder.path("emu/VELKcfg")).constData(), linkOwner,
                     linkOwner) == 0);
    QVERIFY(::chown(QFile::encodeName(folder.path("emu")).constData(),
                    othersLink ? 0 : launcherUser, othersLink ? 0 : launcherUser) == 0);
    QVERIFY(::chmod(QFile::encodeName(folder.path("emu")).constData(), othersLink ? 0777 : 0755) ==
            0);
    const std::optional<QStringList> command =
        commandAsOrdinaryUser({QStringLiteral(VELK_EXE_PATH), "--launch", "my game.jag"});
    if (!command)
        QSKIP("directory permissions cannot be made to bind here");

    const Run run = runIn(folder, *command);

    QCOMPARE(run.status, 0);
    QVERIFY(waitForStandinRecord(folder.path("record")).found);
    const QString err = QString::fromLocal8Bit(run.err);
    if (!othersLink) {
        QCOMPARE(err, QString());
        QVERIFY(folder.read("victim/my game.pti") != victimBytes);
        QVERIFY(folder.exists("victim/last-launch"));
        return;
    }
    const QString refused = QStringLiteral(
        "': 'VELKcfg' is a symbolic link that another user made or could replace, so it is not "
        "followed.");
    QVERIFY2(err.contains("Cannot write 'VELKcfg/my game.pti" + refused), qPrintable(err));
    QVERIFY2(err.contains("Cannot write 'VELKcfg/last-launch" + refused), qPrintable(err));
    QCOMPARE(folder.read("victim/my game.pti"), victimBytes);
    QVERIFY(!folder.exists("victim/last-launch"));
#endif
}

// A file or a pipe gets every message in UTF-8, whatever script the names
// are in (on Windows too, whose ANSI code page has none of these).
void LaunchCommandTest::messagesGoOutInUtf8_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    const QString missing =
        QString::fromUtf8("\xe5\xad\x98\xe5\x9c\xa8\xe3\x81\x97\xe3\x81\xaa\xe3\x81\x84.jag");
    QTest::newRow("name in Japanese")
        << QStringList{"--launch", missing} << 5
        << "No ROM image '" + missing +
               "' in '@ROMS@'. The closest names: '-dash.jag', 'my game.jag' and 'other.zip'.";
    QTest::newRow("option with an accent")
        << QStringList{QString::fromUtf8("--bogus-\xc3\xa9")} << 2
        << QString::fromUtf8(
               "Unknown option 'bogus-\xc3\xa9'.\nTry 'velk --help' for more information.");
}

void LaunchCommandTest::messagesGoOutInUtf8() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, message);
    LaunchScratch folder;

    const Run run = velk(folder, args);

    QCOMPARE(run.status, status);
    QCOMPARE(run.err, withNativeLineEnds((placed(message, folder) + '\n').toUtf8()));
}

// An emulator folder deeper than the 260 characters of old Windows paths:
// the emulator starts there, or not at all, but never elsewhere.
void LaunchCommandTest::deepFolderStartsThereOrNowhere() {
    LaunchScratch folder;
    QString deep = folder.path();
    while (deep.size() < 300)
        deep += QLatin1Char('/') + QString(60, QLatin1Char('d'));
    const QString roms = deep + QStringLiteral("/roms");
    QVERIFY(QDir().mkpath(roms));
    QVERIFY(writeBytes(deep + QStringLiteral("/vx.ini"), completeConfig(QFile::encodeName(roms))));
    QVERIFY(writeBytes(roms + QStringLiteral("/my game.jag"), "rom image"));

    const Run run = velk(folder, {"-C", deep, "--launch", "my game.jag"});

    const StandinRecord started =
        waitForStandinRecord(folder.path("record"), run.status ? 300 : 5000);
    QCOMPARE(started.found, run.status == 0);
    if (started.found)
        QCOMPARE(started.workingDirectory, QFileInfo(deep).canonicalFilePath());
    else
        QVERIFY2(!run.err.isEmpty(), "refused without a word");
}

// The window asked for where no display can be reached: one line that says
// so and points at --launch, a status of its own, nothing made.
void LaunchCommandTest::windowWithoutDisplaySaysSo_data() {
    QTest::addColumn<QString>("platform"); // "" leaves QT_QPA_PLATFORM unset
    QTest::addColumn<QString>("display");  // "" leaves DISPLAY unset
    if (QSysInfo::productType() == QLatin1String("windows") ||
        QSysInfo::productType() == QLatin1String("macos"))
        QSKIP("a desktop session always has its display");
    QTest::newRow("no platform named") << ""
                                       << "";
    QTest::newRow("X11 named") << "xcb"
                               << "";
    QTest::newRow("X11 display that is not there") << "xcb"
                                                   << ":4711";
}

void LaunchCommandTest::windowWithoutDisplaySaysSo() {
    QFETCH(QString, platform);
    QFETCH(QString, display);
    LaunchScratch folder;
    const QMap<QString, QByteArray> before = folder.snapshot();
    QProcessEnvironment env = environmentFor(folder, platform);
    if (platform.isEmpty())
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder.path("emu"));
    process.start(QStringLiteral(VELK_EXE_PATH), QStringList());
    QVERIFY(waitForEnd(process, 30000));

    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 8);
    const QByteArray err = process.readAllStandardError();
    QCOMPARE(err.count('\n'), 1);
    QVERIFY2(err.startsWith("velk: ") && err.contains("display") && err.contains("--launch"),
             err.constData());
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    QCOMPARE(folder.snapshot(), before);
}

void LaunchCommandTest::folderNamedInLatin1IsUsedAsIs_data() {
    QTest::addColumn<QString>("script"); // bash: $0 the launcher, $1 the folder's parent
    QTest::addColumn<QByteArray>("rom"); // the ROM started, in the ROM folder
    QTest::addColumn<bool>("absolute");  // ROMpath names the folder from the root
    const QString folder = QStringLiteral("\"$(printf '%s/Caf\\351' \"$1\")\"");
    const QByteArray game = "my game.jag";
    QTest::newRow("named with -C")
        << "exec \"$0\" -C " + folder + " --launch 'my game.jag'" << game << false;
    QTest::newRow("started inside it")
        << "cd " + folder + " && exec \"$0\" --launch 'my game.jag'" << game << false;
    // The stored emulator lies in it; started elsewhere, the launcher goes there.
    QTest::newRow("the stored emulator's folder")
        << "exec \"$0\" --launch 'my game.jag'" << game << false;
    // GO!'s check looks the image up by its bytes in a ROMpath of bytes.
    QTest::newRow("a ROM named in Latin-1, in a ROMpath holding a Latin-1 byte")
        << "exec \"$0\" -C " + folder + " --launch \"$(printf 'caf\\351 (Europe).jag')\""
        << QByteArray("caf\xe9 (Europe).jag") << true;
}

// An emulator folder named in Latin-1 ("Caf\xe9", not UTF-8) is entered,
// read and written by its bytes, as ROM names are; made text it would be
// another name, one that does not exist.
void LaunchCommandTest::folderNamedInLatin1IsUsedAsIs() {
#ifdef Q_OS_WIN
    QSKIP("Windows names are UTF-16: every one of them has a text");
#else
    QFETCH(QString, script);
    QFETCH(QByteArray, rom);
    QFETCH(bool, absolute);
    LaunchScratch folder;
    const QByteArray root = QFile::encodeName(folder.path());
    const QByteArray latin1 = root + "/Caf\xe9";
    QCOMPARE(::rename((root + "/emu").constData(), latin1.constData()), 0);
    struct Back {
        QByteArray from, to;
        ~Back() { ::rename(from.constData(), to.constData()); }
    } back{latin1, root + "/emu"};
    // ROMpath relative, as the folder's absolute name changed.
    const QByteArray config = completeConfig(absolute ? latin1 + "/roms" : QByteArray("roms"));
    const auto put = [](const QByteArray& path, const QByteArray& bytes, mode_t mode) {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, mode);
        const bool written = fd >= 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) ==
                                            ssize_t(bytes.size());
        return ::close(fd) == 0 && written;
    };
    QVERIFY(put(latin1 + "/vx.ini", config, 0644));
    QVERIFY(put(latin1 + "/roms/" + rom, QByteArray(), 0644));
    if (QByteArray(QTest::currentDataTag()) == "the stored emulator's folder") {
        QFile standin(standinPath());
        QVERIFY(standin.open(QIODevice::ReadOnly));
        QVERIFY(put(latin1 + "/vx", standin.readAll(), 0755));
        QVERIFY(saveEmulatorLocation(latin1 + "/vx").ok());
    }

    const Run run = runIn(
        folder, {"bash", "-c", script, QStringLiteral(VELK_EXE_PATH), folder.path()}, QString());
    QVERIFY2(run.status == 0, run.err.constData());
    const StandinRecord started = waitForStandinRecord(folder.path("record"));
    QVERIFY(started.found);
    QVERIFY(started.iniPresent);
    QCOMPARE(started.argumentBytes.value(0), rom);
    QVERIFY(::access((latin1 + "/VELKcfg/" + rom.chopped(4) + ".pti").constData(), F_OK) == 0);
#endif
}

namespace {

using Variables = QMap<QString, QString>;

// A run with the language variables of the test alone.
Run velkWith(const LaunchScratch& folder, const QStringList& args, const Variables& variables) {
    QProcessEnvironment env = environmentFor(folder, QStringLiteral("velk-no-such-platform"));
    for (const char* name : {"VELK_LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QLatin1String(name));
    for (auto it = variables.cbegin(); it != variables.cend(); ++it)
        env.insert(it.key(), it.value());
    return runIn(folder, QStringList{QStringLiteral(VELK_EXE_PATH)} + args, QStringLiteral("emu"),
                 env);
}

} // namespace

// The language comes from --lang, else VELK_LANG, else the system's
// variables in their order; English where there is no translation.
void LaunchCommandTest::speaksTheRunsLanguage_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<Variables>("variables");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("expected"); // in standard output or error

    const QStringList help{QStringLiteral("--help")};
    const QStringList missing{QStringLiteral("--launch"), QStringLiteral("missing.jag")};
    QTest::newRow("--lang de --help") << QStringList{"--lang", "de", "--help"} << Variables{} << 0
                                      << QStringLiteral("Aufruf: velk [Optionen]\n");
    QTest::newRow("--lang=fr --help") << QStringList{"--lang=fr", "--help"} << Variables{} << 0
                                      << QStringLiteral("Affiche les informations de version.");
    QTest::newRow("VELK_LANG before the system")
        << missing << Variables{{"VELK_LANG", "de"}, {"LANG", "fr_FR.UTF-8"}} << 5
        << QStringLiteral("Kein ROM-Abbild 'missing.jag'");
    QTest::newRow("--lang before VELK_LANG")
        << QStringList{"--launch", "missing.jag", "--lang", "fr"} << Variables{{"VELK_LANG", "de"}}
        << 5 << QStringLiteral("Aucune image ROM 'missing.jag'");
#ifndef Q_OS_WIN
    // Linux's variables; Windows has the user's display language instead.
    QTest::newRow("LANG German, --help") << help << Variables{{"LANG", "de_DE.UTF-8"}} << 0
                                         << QStringLiteral("Zeigt die Versionsinformationen.");
    QTest::newRow("LANG German, --launch")
        << missing << Variables{{"LANG", "de_DE.UTF-8"}} << 5
        << QStringLiteral("Kein ROM-Abbild 'missing.jag' in '@ROMS@'. Die ähnlichsten Namen: ");
    QTest::newRow("LANGUAGE before LANG")
        << missing << Variables{{"LANGUAGE", "fr:de"}, {"LANG", "de_DE.UTF-8"}} << 5
        << QStringLiteral("Aucune image ROM 'missing.jag' dans '@ROMS@'. Les noms les plus "
                          "proches\u00a0: ");
    QTest::newRow("LC_ALL before LANG")
        << missing << Variables{{"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}} << 5
        << QStringLiteral("Aucune image ROM 'missing.jag'");
    QTest::newRow("English first") << missing << Variables{{"LANGUAGE", "en:de"}, {"LANG", "de_DE"}}
                                   << 5 << QStringLiteral("No ROM image 'missing.jag'");
    QTest::newRow("no translation") << missing << Variables{{"LANG", "pt_BR.UTF-8"}} << 5
                                    << QStringLiteral("No ROM image 'missing.jag'");
    // The parser's refusal: Qt's own words, then the launcher's (Windows has
    // Qt's beside the packaged program: scripts/windows/test_package.sh).
    QTest::newRow("refused in German")
        << QStringList{"--lang", "de", "--bogus-\u00e9"} << Variables{} << 2
        << QStringLiteral("Unbekannte Option 'bogus-\u00e9'.\n'velk --help' zeigt mehr dazu.");
#endif
    // Refused before the window would open, with no window code loaded.
    QTest::newRow("window's folder refused in French")
        << QStringList{"--lang", "fr", "-C", "no-such-folder"} << Variables{} << 2
        << QStringLiteral("no-such-folder'\u00a0: il n'existe pas.");
    QTest::newRow("refused in French")
        << QStringList{"--lang", "fr", "--launch", "a", "--launch", "b"} << Variables{} << 2
        << QStringLiteral("Un seul --launch NAME à la fois.\n'velk --help' en dit plus.");
}

void LaunchCommandTest::speaksTheRunsLanguage() {
    QFETCH(QStringList, args);
    QFETCH(Variables, variables);
    QFETCH(int, status);
    QFETCH(QString, expected);
    const LaunchScratch folder;
    const Run run = velkWith(folder, args, variables);
    QCOMPARE(run.status, status);
    // Lines end as they do on the platform: compared without their CR.
    const QString shown = QString::fromUtf8(run.out + run.err).remove(QLatin1Char('\r'));
    QVERIFY2(shown.contains(placed(expected, folder)), qPrintable(shown));
    // Nothing told in English as well.
    if (!expected.startsWith(QLatin1String("No ROM image"))) {
        for (const char* english :
             {"Cannot run in", "No ROM image", "Unknown option", "Try 'velk --help'", "Usage: "})
            QVERIFY2(!shown.contains(QLatin1String(english)), qPrintable(shown));
    }
    // An 80-column console shows a line of 80 characters with a blank one after it.
    for (const QString& line : shown.split(QLatin1Char('\n')))
        QVERIFY2(line.size() < 80 || !args.contains(QStringLiteral("--help")), qPrintable(line));
}

// --lang en over a German system: the English, byte for byte, of a run that
// asks for no language at all.
void LaunchCommandTest::englishUnchangedWhereAsked() {
    const LaunchScratch folder;
    const QMap<QString, QString> german{{QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8")}};
    for (const QStringList& args :
         {QStringList{"--help"}, QStringList{"--launch", "missing.jag"}, QStringList{"--bogus"}}) {
        const Run english = velkWith(folder, args, {});
        const Run asked = velkWith(folder, QStringList{"--lang", "en"} + args, german);
        QCOMPARE(asked.status, english.status);
        QCOMPARE(asked.out, english.out);
        QCOMPARE(asked.err, english.err);
        QVERIFY(!english.out.isEmpty() || english.err.startsWith("No ROM image") ||
                english.err.startsWith("Unknown option"));
    }
}

QTEST_GUILESS_MAIN(LaunchCommandTest)
#include "launch_command_test.moc"
