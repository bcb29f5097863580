// velk.exe --launch on Windows as its users' machines are: a vx.ini that
// other programs hold open, names compared as NTFS compares them, the
// console, and the manifest the system reads at start.

#include "core/file_name.h"
#include "file_holder.h"
#include "no_new_files.h"
#include "platform_expect.h"
#include "process_end.h"
#include "services/location_store.h"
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

#include <memory>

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
        if (saveEmulatorLocation(fileNameBytes(standinPath())) != LocationSaveOutcome::Saved)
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
    void velk(const QStringList& args) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        store_.addTo(env);
        env.insert(QStringLiteral("VELK_STANDIN_RECORD"), path(QStringLiteral("record")));
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(path(QStringLiteral("emu")));
        process.start(QStringLiteral(VELK_EXE_PATH), args);
        status = waitForEnd(process, 60000) ? process.exitCode() : -1;
        err = process.readAllStandardError();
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

} // namespace

class WindowsFilesTest : public QObject {
    Q_OBJECT

private slots:
    void heldConfigIsStillWritten_data();
    void heldConfigIsStillWritten();
    void lockedConfigNamesNoOtherFolder();
    void folderRefusingNewFilesIsRewrittenInPlace_data();
    void folderRefusingNewFilesIsRewrittenInPlace();
    void namesCompareAsTheFileSystemDoes_data();
    void namesCompareAsTheFileSystemDoes();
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
    const StandinRecord started = waitForStandinRecord(folder.path("record"), status ? 300 : 10000);
    QCOMPARE(started.found, status == 0);
    if (status == 0) {
        QCOMPARE(folder.err, QByteArray());
        QCOMPARE(configValue(ini, "width"), QByteArray("640"));
        QCOMPARE(started.ini, ini);
    } else {
        QVERIFY2(folder.err.startsWith("Cannot write 'vx.ini': "), folder.err.constData());
        QCOMPARE(ini, folder.config());
    }
    QCOMPARE(leftovers(folder), QStringList());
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
    const StandinRecord started = waitForStandinRecord(folder.path("record"), 10000);
    QVERIFY(started.found);
    QCOMPARE(started.ini, ini);
    QCOMPARE(leftovers(folder), QStringList());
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
    const StandinRecord started = waitForStandinRecord(folder.path("record"), 10000);
    QVERIFY(started.found);
    QCOMPARE(started.arguments, QStringList({kCafe + ".jag", "-sound"}));
    QVERIFY(QFileInfo::exists(folder.path("emu/VELKcfg/" + kCafe + ".pti")));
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
