// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// velk.exe --launch on Windows as its users' machines are: a vx.ini that
// other programs hold open, names compared as NTFS compares them, the
// console, and the manifest the system reads at start.

#include "core/file_name.h"
#include "file_holder.h"
#include "no_new_files.h"
#include "platform_expect.h"
#include "process_end.h"
#include "services/location_store.h"
#include "shortcut_win.h"
#include "standin.h"
#include "store_sandbox.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <windows.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

const QString kCafe = QString::fromUtf8("Caf\xc3\xa9 Cr\xc3\xa8me");

// A scratch folder holding the emulator folder "emu" (vx.ini naming
// "emu/roms", two ROMs, a profile for "my game" that sets width 640) and a
// location store of its own with the stand-in stored as the emulator.
class Folder {
public:
    Folder() {
        write("emu/vx.ini", config());
        write("emu/roms/my game.jag", "rom image");
        write("emu/roms/" + kCafe + ".jag", "rom image");
        write("emu/VELKcfg/my game.pti", "width\t\t\t640\n");
        if (!saveEmulatorLocation(fileNameBytes(standinPath())))
            qFatal("cannot store the emulator location");
    }
    QString path(const QString& relative = QString()) const {
        return relative.isEmpty() ? root_.path() : root_.filePath(relative);
    }
    void write(const QString& relative, const QByteArray& bytes) const {
        if (!writeBytes(path(relative), bytes))
            qFatal("cannot write %s", qPrintable(relative));
    }
    QByteArray config() const { return completeConfig(fileNameBytes(path("emu/roms"))); }

    int status = -1;
    QByteArray err;
    // Runs velk.exe with args in emu.
    void velk(const QStringList& args) { run(QStringLiteral(VELK_EXE_PATH), args); }
    // Runs program with args in emu, with the folder's location store; the
    // native arguments follow as they are, for a command line typed by hand.
    void run(const QString& program, const QStringList& args,
             const QString& nativeArguments = QString()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        store_.addTo(env);
        env.insert(QStringLiteral("VELK_STANDIN_RECORD"), path(QStringLiteral("record")));
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(path(QStringLiteral("emu")));
        process.setNativeArguments(nativeArguments);
        process.start(program, args);
        status = waitForEnd(process, 60000) ? process.exitCode() : -1;
        err = process.readAllStandardError();
        if (status < 0)
            err += "(not ended: " + process.errorString().toUtf8() + ")";
    }

private:
    QTemporaryDir root_;
    StoreSandbox store_{root_.filePath(QStringLiteral("config"))};
};

QStringList leftovers(const Folder& folder) {
    return saveLeftovers(folder.path("."));
}

// The file's identity: its volume and index, which a replace changes.
QPair<DWORD, quint64> identity(const QString& path) {
    const HANDLE file = CreateFileW(QDir::toNativeSeparators(path).toStdWString().c_str(), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    BY_HANDLE_FILE_INFORMATION info = {};
    const bool known = file != INVALID_HANDLE_VALUE && GetFileInformationByHandle(file, &info);
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    if (!known)
        qFatal("cannot tell the identity of %s", qPrintable(path));
    return {info.dwVolumeSerialNumber, (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

// A folder whose files have no 8.3 short names, removed with the object; null
// where none can be had. Under wine, one below its own prefix, which wine
// leaves out of the listings of Z: (wine-run.sh names it); on Windows that
// takes a volume whose short names are turned off.
std::unique_ptr<QTemporaryDir> folderWithoutShortNames() {
    const QString prefix = qEnvironmentVariable("VELK_WINE_PREFIX");
    if (prefix.isEmpty())
        return nullptr;
    auto dir = std::make_unique<QTemporaryDir>(QDir::fromNativeSeparators(prefix) +
                                               QStringLiteral("/no-short-names-XXXXXX"));
    return dir->isValid() ? std::move(dir) : nullptr;
}

// Points the folder's vx.ini at a ROM folder without short names holding
// name, kept in roms, or answers false where there is none.
bool romsWithoutShortNames(Folder& folder, std::unique_ptr<QTemporaryDir>& roms,
                           const QString& name) {
    roms = folderWithoutShortNames();
    if (!roms || !writeBytes(roms->filePath(name), "rom image"))
        return false;
    folder.write("emu/vx.ini", completeConfig(fileNameBytes(roms->path())));
    wchar_t shortPath[1024] = {};
    const QString rom = QDir::toNativeSeparators(roms->filePath(name));
    const DWORD n = GetShortPathNameW(rom.toStdWString().c_str(), shortPath, 1024);
    return n == 0 || QString::fromWCharArray(shortPath, int(n)).endsWith(name);
}

} // namespace

class WindowsFilesTest : public QObject {
    Q_OBJECT

private slots:
    void heldConfigIsStillWritten_data();
    void heldConfigIsStillWritten();
    void lockedConfigNamesNoOtherFolder();
    void savedFilesStayReadable();
    void folderRefusingNewFilesIsRewrittenInPlace_data();
    void folderRefusingNewFilesIsRewrittenInPlace();
    void namesCompareAsTheFileSystemDoes_data();
    void namesCompareAsTheFileSystemDoes();
    void longNamesArriveWhole_data();
    void longNamesArriveWhole();
    void nameOutsideTheCodePage_data();
    void nameOutsideTheCodePage();
    void emulatorThatIsNoPlainProgram_data();
    void emulatorThatIsNoPlainProgram();
    void quotesOfATypedCommandLine_data();
    void quotesOfATypedCommandLine();
    void startWaitGivesTheStatus_data();
    void startWaitGivesTheStatus();
    void shortcutFailureShowsABox_data();
    void shortcutFailureShowsABox();
    void consoleGetsUtf16_data();
    void consoleGetsUtf16();
    void manifestIsEmbedded();
};

// Whoever holds vx.ini open for reading and writing, a GO! goes through:
// the replace is refused, tried again, and the file rewritten in place.
void WindowsFilesTest::heldConfigIsStillWritten_data() {
    QTest::addColumn<QString>("sharing");
    QTest::addColumn<int>("status");
    QTest::newRow("read and write, not delete") << "rw" << 0;
    QTest::newRow("everything") << "rwd" << 0;
    // Nothing may write it: told, the emulator not started, the file whole.
    QTest::newRow("read only") << "r" << 6;
}

void WindowsFilesTest::heldConfigIsStillWritten() {
    QFETCH(QString, sharing);
    QFETCH(int, status);
    Folder folder;
    FileHolder holder(folder.path("emu/vx.ini"), sharing);
    QVERIFY(holder.held());

    folder.velk({"--launch", "my game.jag"});

    QCOMPARE(folder.status, status);
    const QByteArray ini = readBytes(folder.path("emu/vx.ini"));
    const StandinRecord started = waitForStandinRecord(folder.path("record"), status ? 300 : 30000);
    QCOMPARE(started.found, status == 0);
    if (status == 0) {
        QCOMPARE(folder.err, QByteArray());
        QCOMPARE(configValue(ini, "width"), QByteArray("640"));
        QCOMPARE(started.ini, ini);
    } else {
        QVERIFY2(folder.err.startsWith("Cannot write 'vx.ini': "), folder.err.constData());
        QCOMPARE(ini, folder.config());
    }
    // The waiter saves the run's end once the game ends: a new file of that
    // save may lie beside the history for a moment, never for good.
    QTRY_COMPARE_WITH_TIMEOUT(leftovers(folder), QStringList(), 45000);
}

// Other programs read vx.ini and the profile whenever they like: launch
// after launch, a reader looping over both, sharing everything, is never
// refused. (One that does not share deletion may be, for the instant of a
// replace itself, as for any replace by rename.)
void WindowsFilesTest::savedFilesStayReadable() {
    const DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    Folder folder;
    std::atomic<bool> stop{false};
    std::atomic<int> reads{0};
    std::atomic<int> refused{0};
    std::atomic<DWORD> lastError{0};
    const std::wstring files[] = {
        QDir::toNativeSeparators(folder.path("emu/vx.ini")).toStdWString(),
        QDir::toNativeSeparators(folder.path("emu/VELKcfg/my game.pti")).toStdWString()};
    std::thread reader([&] {
        while (!stop) {
            for (const std::wstring& file : files) {
                const HANDLE h = CreateFileW(file.c_str(), GENERIC_READ, sharing, nullptr,
                                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
                if (h == INVALID_HANDLE_VALUE) {
                    ++refused;
                    lastError = GetLastError();
                    continue;
                }
                char buffer[4096];
                DWORD n = 0;
                ReadFile(h, buffer, sizeof buffer, &n, nullptr);
                CloseHandle(h);
                ++reads;
            }
        }
    });
    for (int i = 0; i < 10; ++i) {
        folder.velk({"--launch", "my game.jag"});
        if (folder.status != 0)
            break;
    }
    stop = true;
    reader.join();

    QCOMPARE(folder.status, 0);
    QVERIFY(waitForStandinRecord(folder.path("record"), 30000).found);
    QVERIFY(reads > 0);
    QVERIFY2(refused == 0, qPrintable(QStringLiteral("%1 of %2 reads refused, error %3")
                                          .arg(int(refused))
                                          .arg(int(refused) + int(reads))
                                          .arg(lastError.load())));
}

// A vx.ini held without any sharing cannot be read: said with the system's
// reason, and without sending the user to the folder they are in.
void WindowsFilesTest::lockedConfigNamesNoOtherFolder() {
    Folder folder;
    FileHolder holder(folder.path("emu/vx.ini"), QStringLiteral("-"));
    QVERIFY(holder.held());

    folder.velk({"--launch", "my game.jag"});

    QCOMPARE(folder.status, 3);
    const QString err = QString::fromUtf8(folder.err);
    QVERIFY2(err.startsWith("Can't open 'vx.ini' in '" + nativePath(folder.path("emu")) + "'... ("),
             qPrintable(err));
    QVERIFY2(!err.contains("Run velk in"), qPrintable(err));
}

void WindowsFilesTest::folderRefusingNewFilesIsRewrittenInPlace_data() {
    QTest::addColumn<bool>("backedUp");
    QTest::newRow("backup made before") << true;
    // The first start's backup cannot be made there: told, and the game
    // starts all the same.
    QTest::newRow("no backup yet") << false;
}

// An emulator folder the user may write vx.ini in but not add files to (one
// an administrator installed): the save's new file cannot be made, so
// vx.ini is rewritten where it stands, the same file, and the game starts.
void WindowsFilesTest::folderRefusingNewFilesIsRewrittenInPlace() {
    QFETCH(bool, backedUp);
    Folder folder;
    if (backedUp)
        folder.write("emu/vx.ini.BAK", folder.config());
    const QPair<DWORD, quint64> before = identity(folder.path("emu/vx.ini"));
    QByteArray ini;
    {
        const NoNewFiles sealed(folder.path("emu"));
        if (!sealed.ready())
            QSKIP(qPrintable(sealed.why()));

        folder.velk({"--launch", "my game.jag"});

        ini = readBytes(folder.path("emu/vx.ini"));
        QCOMPARE(identity(folder.path("emu/vx.ini")), before);
        QCOMPARE(
            QDir(folder.path("emu")).entryList(QDir::Files | QDir::Hidden),
            QStringList(backedUp ? QStringList{"vx.ini", "vx.ini.BAK"} : QStringList{"vx.ini"}));
    }
    QCOMPARE(QString::fromUtf8(folder.err),
             backedUp ? QString()
                      : QStringLiteral("Cannot copy 'vx.ini' to 'vx.ini.BAK': Access denied.\r\n"));
    QCOMPARE(folder.status, 0);
    QCOMPARE(configValue(ini, "width"), QByteArray("640"));
    QCOMPARE(ini.count("\r\n"), ini.count('\n'));
    const StandinRecord started = waitForStandinRecord(folder.path("record"), 30000);
    QVERIFY(started.found);
    QCOMPARE(started.ini, ini);
    // What the waiter saves at the game's end goes once that save is done
    // (its retries over a file another program holds take seconds).
    QTRY_COMPARE_WITH_TIMEOUT(leftovers(folder), QStringList(), 45000);
}

void WindowsFilesTest::namesCompareAsTheFileSystemDoes_data() {
    QTest::addColumn<QString>("form");
    QTest::newRow("lower case") << "lower";
    QTest::newRow("upper case without extension") << "upper stem";
    QTest::newRow("full path in upper case") << "upper path";
    QTest::newRow("8.3 short path") << "short path";
    QTest::newRow("8.3 short name") << "short name";
}

void WindowsFilesTest::namesCompareAsTheFileSystemDoes() {
    QFETCH(QString, form);
    Folder folder;
    const QString rom = nativePath(folder.path("emu/roms/" + kCafe + ".jag"));
    QString name;
    if (form == "lower") {
        name = kCafe.toLower() + ".jag";
    } else if (form == "upper stem") {
        name = kCafe.toUpper();
    } else if (form == "upper path") {
        name = rom.toUpper();
    } else {
        wchar_t shortPath[1024] = {};
        const DWORD n = GetShortPathNameW(rom.toStdWString().c_str(), shortPath, 1024);
        if (n == 0)
            QSKIP("the file system gives no short names here");
        QVERIFY(n < 1024);
        name = QString::fromWCharArray(shortPath);
        if (form == "short name")
            name = name.mid(name.lastIndexOf(QLatin1Char('\\')) + 1);
        if (name.endsWith(kCafe + ".jag"))
            QSKIP("the file system keeps no short names here");
    }

    folder.velk({"--launch", name});

    QCOMPARE(QString::fromUtf8(folder.err), QString());
    QCOMPARE(folder.status, 0);
    const StandinRecord started = waitForStandinRecord(folder.path("record"), 30000);
    QVERIFY(started.found);
    QCOMPARE(started.arguments, QStringList({kCafe + ".jag", "-sound"}));
    QVERIFY(QFileInfo::exists(folder.path("emu/VELKcfg/" + kCafe + ".pti")));
}

void WindowsFilesTest::longNamesArriveWhole_data() {
    QTest::addColumn<QString>("name");
    // 255 UTF-16 characters, the most an NTFS name holds.
    QTest::newRow("CJK") << QString(251, QChar(0x6f22)) + ".jag";
    QString emoji = "a";
    for (int i = 0; i < 126; ++i)
        emoji += QString::fromUcs4(U"\U0001F3AE", 1);
    QTest::newRow("emoji") << emoji + ".j";
    // One that wine on ext4 holds too, with its 8.3 short name beside it.
    QTest::newRow("CJK, 60 characters") << QString(60, QChar(0x6f22)) + ".jag";
}

// Long names outside the code page reach an emulator that reads its command
// line in Unicode (the stand-in) whole, not as their short names, and their
// profiles are written beside them.
void WindowsFilesTest::longNamesArriveWhole() {
    QFETCH(QString, name);
    Folder folder;
    // Wine on ext4, which holds 255 bytes, cuts a name of 255 characters short.
    folder.write("emu/roms/" + name, "rom image");
    if (!QDir(folder.path("emu/roms")).entryList(QDir::Files).contains(name))
        QSKIP("the file system holds no name of 255 UTF-16 characters here");

    folder.velk({"--launch", name});

    QCOMPARE(QString::fromUtf8(folder.err), QString());
    QCOMPARE(folder.status, 0);
    const StandinRecord started = waitForStandinRecord(folder.path("record"), 30000);
    QVERIFY(started.found);
    QCOMPARE(started.arguments, QStringList({name, "-sound"}));
    const QString stem = name.left(name.lastIndexOf(QLatin1Char('.')));
    QVERIFY(QFileInfo::exists(folder.path("emu/VELKcfg/" + stem + ".pti")));
}

void WindowsFilesTest::nameOutsideTheCodePage_data() {
    QTest::addColumn<bool>("unicode");
    QTest::addColumn<bool>("shortNames"); // whether the ROM folder's volume keeps them
    QTest::newRow("Unicode emulator") << true << true;
    QTest::newRow("code page emulator") << false << true;
    QTest::newRow("Unicode emulator, no short names") << true << false;
    QTest::newRow("code page emulator, no short names") << false << false;
}

// A name the ANSI code page cannot spell goes whole to an emulator that
// reads its command line in Unicode; to one built for the code page, as its
// 8.3 short name where the volume keeps one, else whole, with a warning that
// it may not open it.
void WindowsFilesTest::nameOutsideTheCodePage() {
    QFETCH(bool, unicode);
    QFETCH(bool, shortNames);
    if (GetACP() == CP_UTF8)
        QSKIP("the code page is UTF-8 here, which spells every name");
    const QString name = QString::fromUtf8("\xe3\x82\xb2\xe3\x83\xbc\xe3\x83\xa0.jag");
    Folder folder;
    const QString emulator = unicode ? standinPath() : QStringLiteral(VELK_STANDIN_CODE_PAGE_PATH);
    QVERIFY(saveEmulatorLocation(fileNameBytes(emulator)).ok());
    std::unique_ptr<QTemporaryDir> roms;
    if (!shortNames && !romsWithoutShortNames(folder, roms, name))
        QSKIP("no folder without 8.3 short names here");
    if (shortNames)
        folder.write("emu/roms/" + name, "rom image");
    wchar_t shortPath[1024] = {};
    const QString rom =
        nativePath(shortNames ? folder.path("emu/roms/" + name) : roms->filePath(name));
    const DWORD n = GetShortPathNameW(rom.toStdWString().c_str(), shortPath, 1024);
    QString shortName = QString::fromWCharArray(shortPath, int(n)).section(QLatin1Char('\\'), -1);
    if (n == 0 || shortName == name)
        shortName.clear();

    folder.velk({"--launch", name});

    QCOMPARE(folder.status, 0);
    const StandinRecord started = waitForStandinRecord(folder.path("record"), 30000);
    QVERIFY(started.found);
    if (unicode) {
        QCOMPARE(QString::fromUtf8(folder.err), QString());
        QCOMPARE(started.arguments, QStringList({name, "-sound"}));
    } else if (!shortName.isEmpty()) {
        QCOMPARE(QString::fromUtf8(folder.err), QString());
        QCOMPARE(started.arguments, QStringList({shortName, "-sound"}));
    } else {
        QCOMPARE(QString::fromUtf8(folder.err),
                 "The system's code page cannot spell '" + name +
                     "', and its volume keeps no short name for it: an emulator built for that "
                     "code page cannot open it (a Unicode one can, so it was started all the "
                     "same).\r\n");
        QCOMPARE(started.arguments, QStringList({"???.jag", "-sound"}));
    }
    // The game is the one picked, whatever the emulator was handed.
    QVERIFY(QFileInfo::exists(folder.path("emu/VELKcfg/" + name.chopped(4) + ".pti")));
}

void WindowsFilesTest::emulatorThatIsNoPlainProgram_data() {
    QTest::addColumn<QString>("emulator");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("refusal"); // empty: started
    // cmd reads a batch file's command line first: ^, &, !, quotes and
    // blanks of a name must pass it untouched; a % cannot.
    QTest::newRow("batch file, carets") << "vx.bat"
                                        << "a^b^^c.jag"
                                        << "";
    QTest::newRow("command file, & and !") << "vx.cmd"
                                           << "Bob's & Ann's (fun)!.jag"
                                           << "";
    QTest::newRow("batch file, trailing dot and blanks") << "vx.bat"
                                                         << "  spaced  out. .jag"
                                                         << "";
    QTest::newRow("batch file, percent signs")
        << "vx.bat"
        << "100% %PATH% fun.jag"
        << "cmd, which runs a batch file, would read the % signs of '100% %PATH% fun.jag' as "
           "part of a command; choose the emulator's program (vx.exe) to start this game";
    QTest::newRow("shortcut") << "vx.lnk"
                              << "100% %PATH% fun.jag"
                              << "";
    QTest::newRow("shortcut to a program gone")
        << "gone.lnk"
        << "my game.jag"
        << "the program the shortcut names, '@TARGET@', does not exist";
}

// An emulator picked through "All Files": a batch file is started through
// cmd with every argument written for cmd, or refused with a message; a
// shortcut's target is started.
void WindowsFilesTest::emulatorThatIsNoPlainProgram() {
    QFETCH(QString, emulator);
    QFETCH(QString, name);
    QFETCH(QString, refusal);
    Folder folder;
    folder.write("emu/roms/" + name, "rom image");
    const QString program = folder.path("emu/" + emulator);
    const QString gone = folder.path("bin/vx.exe");
    if (emulator == "gone.lnk") {
        folder.write("bin/vx.exe", "program");
        QVERIFY(makeShortcut(program, gone));
        QVERIFY(QFile::remove(gone));
        refusal.replace("@TARGET@", nativePath(gone));
    } else if (emulator.endsWith(".lnk"))
        QVERIFY(makeShortcut(program, standinPath()));
    else
        folder.write("emu/" + emulator, "@\"" + nativePath(standinPath()).toUtf8() + "\" %*\r\n");
    QVERIFY(saveEmulatorLocation(fileNameBytes(program)).ok());

    folder.velk({"--launch", name});

    const StandinRecord started =
        waitForStandinRecord(folder.path("record"), refusal.isEmpty() ? 20000 : 300);
    if (!refusal.isEmpty()) {
        QCOMPARE(QString::fromUtf8(folder.err),
                 "Cannot start '" + nativePath(program) + "': " + refusal + ".\r\n");
        QCOMPARE(folder.status, 7);
        QVERIFY(!started.found);
        return;
    }
    QCOMPARE(QString::fromUtf8(folder.err), QString());
    QCOMPARE(folder.status, 0);
    QVERIFY(started.found);
    QCOMPARE(started.arguments, QStringList({name, "-sound"}));
}

void WindowsFilesTest::quotesOfATypedCommandLine_data() {
    QTest::addColumn<QString>("line"); // @EMU@ for the emulator's folder
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    // Windows reads \" as a quote inside the argument: the folder's closing
    // backslash swallows its closing quote and the blank after it.
    QTest::newRow("trailing backslash before the quote")
        << "-C \"@EMU@\\\" --launch \"my game.jag\"" << 2
        << "The argument '@EMU@\" --launch my' holds a double quote, which no Windows name does: "
           "a backslash before a closing quote keeps the quote in the argument. End a folder "
           "without its backslash (\"C:\\Games\\VX\") or double it (\"C:\\Games\\VX\\\\\").\r\n"
           "Try 'velk --help' for more information.\r\n";
    QTest::newRow("doubled backslash") << "-C \"@EMU@\\\\\" --launch \"my game.jag\"" << 0 << "";
    // Explorer's "Copy as path" pasted where quotes stay in the argument.
    QTest::newRow("path with its quotes") << "-C \\\"@EMU@\\\" --launch \"my game.jag\"" << 0 << "";
}

// A command line typed in cmd or a shortcut's target, as Windows splits it.
void WindowsFilesTest::quotesOfATypedCommandLine() {
    QFETCH(QString, line);
    QFETCH(int, status);
    QFETCH(QString, message);
    Folder folder;
    const QString emu = nativePath(folder.path("emu"));
    QVERIFY2(!emu.contains(' '), "the test's folder holds a blank");

    folder.run(QStringLiteral(VELK_EXE_PATH), {}, QString(line).replace("@EMU@", emu));

    QCOMPARE(QString::fromUtf8(folder.err), QString(message).replace("@EMU@", emu));
    QCOMPARE(folder.status, status);
}

void WindowsFilesTest::startWaitGivesTheStatus_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("status");
    QTest::newRow("started") << "my game" << 0;
    QTest::newRow("renamed game") << "renamed game" << 5;
}

// What the README advises for cmd, with velk.exe under a folder whose name
// holds a blank: start's first quoted word is the window's title, so an
// empty one goes before the quoted path; the status reaches %ERRORLEVEL%.
void WindowsFilesTest::startWaitGivesTheStatus() {
    QFETCH(QString, name);
    QFETCH(int, status);
    Folder folder;
    const QString velk = folder.path("Program Files/velk/velk.exe");
    QVERIFY(QDir().mkpath(folder.path("Program Files/velk")));
    QVERIFY(QFile::copy(QStringLiteral(VELK_EXE_PATH), velk));
    const QString script = folder.path("wait.cmd");
    folder.write("wait.cmd", QStringLiteral("@start \"\" /wait \"%1\" --launch \"%2\"\r\n"
                                            "@exit /b %ERRORLEVEL%\r\n")
                                 .arg(nativePath(velk), name)
                                 .toUtf8());

    folder.run(QStringLiteral("cmd.exe"), {}, "/d /c \"" + nativePath(script) + "\"");

    QCOMPARE(folder.status, status);
    QCOMPARE(waitForStandinRecord(folder.path("record"), status == 0 ? 30000 : 300).found,
             status == 0);
}

void WindowsFilesTest::shortcutFailureShowsABox_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message"); // its start; empty: no box
    QTest::newRow("renamed game") << QStringList{"--launch", "renamed game"} << "" << 5
                                  << "No ROM image 'renamed game' in '";
    QTest::newRow("not understood")
        << QStringList{"--lanch", "my game"} << "" << 2
        << "Unknown option 'lanch'.\nTry 'velk --help' for more information.";
    QTest::newRow("started") << QStringList{"--launch", "my game"} << "" << 0 << "";
    // Wider than the screen unless the name breaks across lines.
    QTest::newRow("a name of 200 characters")
        << QStringList{"--launch", QString(200, 'x')} << "" << 5
        << "No ROM image '" + QString(200, 'x') + "' in '";
    // A start that warns: the game starts, and the box follows.
    QTest::newRow("started, profile in UTF-16")
        << QStringList{"--launch", "my game"} << "utf-16 profile" << 0
        << "Cannot read 'VELKcfg\\my game.pti': it is saved as UTF-16";
    QTest::newRow("started, profile not written")
        << QStringList{"--launch", kCafe} << "sealed profiles" << 0
        << "Cannot write 'VELKcfg\\" + kCafe + ".pti': Access denied.";
    const QString game = QString::fromUtf8("\xe3\x82\xb2\xe3\x83\xbc\xe3\x83\xa0.jag");
    QTest::newRow("started, name outside the code page")
        << QStringList{"--launch", game} << "code page emulator, no short names" << 0
        << "The system's code page cannot spell '" + game + "'";
}

// A desktop shortcut's velk.exe has no console and no standard handles: a
// failure is told in a box with the console's words, the status set all the
// same; so are the warnings of a start, once the emulator runs.
// velk_box_reader starts it that way and reads the box's texts.
void WindowsFilesTest::shortcutFailureShowsABox() {
    QFETCH(QStringList, args);
    QFETCH(QString, setup);
    QFETCH(int, status);
    QFETCH(QString, message);
    Folder folder;
    const QString shownFile = folder.path("box.txt");
    std::unique_ptr<NoNewFiles> sealed;
    std::unique_ptr<QTemporaryDir> roms;
    if (setup == "utf-16 profile") {
        // Notepad's "Unicode": a byte order mark and UTF-16 LE.
        const QString text = QStringLiteral("width\t\t\t640\r\n");
        folder.write(
            "emu/VELKcfg/my game.pti",
            QByteArray("\xff\xfe") +
                QByteArray(reinterpret_cast<const char*>(text.utf16()), int(text.size() * 2)));
    } else if (setup == "sealed profiles") {
        folder.write("emu/VELKcfg/last-launch", "");
        sealed = std::make_unique<NoNewFiles>(folder.path("emu/VELKcfg"));
        if (!sealed->ready())
            QSKIP(qPrintable(sealed->why()));
    } else if (setup == "code page emulator, no short names") {
        if (GetACP() == CP_UTF8)
            QSKIP("the code page is UTF-8 here, which spells every name");
        if (!romsWithoutShortNames(folder, roms, args.last()))
            QSKIP("no folder without 8.3 short names here");
        QVERIFY(
            saveEmulatorLocation(fileNameBytes(QStringLiteral(VELK_STANDIN_CODE_PAGE_PATH))).ok());
    }

    folder.run(QStringLiteral(VELK_BOX_READER_PATH),
               QStringList{QDir::toNativeSeparators(shownFile),
                           QDir::toNativeSeparators(QStringLiteral(VELK_EXE_PATH))} +
                   args);
    sealed.reset();

    QVERIFY2(folder.status >= 0 && folder.status < 100, folder.err.constData());
    QCOMPARE(folder.status, status);
    // Long words come with breaks of no width, which show nothing.
    const QString shown = QString::fromUtf8(readBytes(shownFile)).remove(QChar(0x200b));
    if (message.isEmpty()) {
        QCOMPARE(shown, QString());
    } else {
        QVERIFY2(shown.startsWith("VELK\n" + message), qPrintable(shown));
        // Left, right, the screen's width: the box lies within it.
        const QStringList size = QString::fromUtf8(readBytes(shownFile + ".size")).split(' ');
        QCOMPARE(size.size(), 3);
        QVERIFY2(size[0].toInt() >= 0 && size[1].toInt() <= size[2].trimmed().toInt(),
                 qPrintable(size.join(' ')));
    }
    QVERIFY2(!shown.endsWith("\n\n"), qPrintable(shown));
    if (status == 0)
        QVERIFY(waitForStandinRecord(folder.path("record"), 30000).found);
}

void WindowsFilesTest::consoleGetsUtf16_data() {
    QTest::addColumn<QString>("handles");
    // As cmd starts a window program: no standard handles, the console its
    // parent's.
    QTest::newRow("parent's console") << "none";
    QTest::newRow("console handles given") << "given";
}

// Started from a console, velk.exe writes to it in UTF-16: a name in any
// script shows as it is, whatever the console's code page. The console is
// velk_console_screen's own, which reads back what it shows.
void WindowsFilesTest::consoleGetsUtf16() {
    QFETCH(QString, handles);
    Folder folder;
    const QString missing = QString::fromUtf8("\xe5\xad\x98\xe5\x9c\xa8\xe3\x81\x97\xe3\x81"
                                              "\xaa\xe3\x81\x84.jag");
    const QString shownFile = folder.path("screen.txt");
    QProcess screen;
    screen.start(QStringLiteral(VELK_CONSOLE_SCREEN_PATH),
                 {QDir::toNativeSeparators(shownFile), handles,
                  QDir::toNativeSeparators(QStringLiteral(VELK_EXE_PATH)), "-C",
                  QDir::toNativeSeparators(folder.path("emu")), "--launch", missing});
    QVERIFY(waitForEnd(screen, 60000));
    const QByteArray why = screen.readAllStandardError();
    if (screen.exitCode() >= 100)
        QSKIP(qPrintable("no console to read back here: " + QString::fromLocal8Bit(why)));
    QCOMPARE(screen.exitCode(), 5);
    const QString shown = QString::fromUtf8(readBytes(shownFile));
    QCOMPARE(shown, "No ROM image '" + missing + "' in '" + nativePath(folder.path("emu/roms")) +
                        "'. The closest names: 'my game.jag' and '" + kCafe + ".jag'.\n\n");
}

// The manifest: Windows 10 and 11 supported, long paths, the common controls
// of the native style.
void WindowsFilesTest::manifestIsEmbedded() {
    const HMODULE exe = LoadLibraryExW(
        QDir::toNativeSeparators(QStringLiteral(VELK_EXE_PATH)).toStdWString().c_str(), nullptr,
        LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    QVERIFY(exe);
    const std::shared_ptr<void> freed(exe, [](void* h) { FreeLibrary(HMODULE(h)); });
    const HRSRC found = FindResourceW(exe, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    QVERIFY2(found, "no manifest");
    const QByteArray manifest(static_cast<const char*>(LockResource(LoadResource(exe, found))),
                              int(SizeofResource(exe, found)));
    for (const char* part :
         {"<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>",
          "<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">true<",
          "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"", "level=\"asInvoker\""})
        QVERIFY2(manifest.contains(part), part);
}

QTEST_GUILESS_MAIN(WindowsFilesTest)
#include "windows_files_test.moc"
