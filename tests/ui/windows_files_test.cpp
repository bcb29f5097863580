// velk.exe --launch on Windows as its users' machines are: a vx.ini that
// other programs hold open, names compared as NTFS compares them, the
// console, and the manifest the system reads at start.

#include "core/file_name.h"
#include "platform_expect.h"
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
        status = process.waitForFinished(60000) ? process.exitCode() : -1;
        err = process.readAllStandardError();
    }

private:
    QTemporaryDir root_;
    StoreSandbox store_{root_.filePath(QStringLiteral("config"))};
};

// velk_file_holder keeping a file open with the sharing given ("rw": read
// and write but not delete, as backup tools and scanners open files).
class Holder {
public:
    Holder(const QString& file, const QString& sharing, int seconds = 20) {
        process_.start(QStringLiteral(VELK_FILE_HOLDER_PATH),
                       {QDir::toNativeSeparators(file), sharing, QString::number(seconds)});
        held_ = process_.waitForReadyRead(30000) && process_.readAll().startsWith("held");
    }
    ~Holder() {
        process_.kill();
        process_.waitForFinished();
    }
    bool held() const { return held_; }

private:
    QProcess process_;
    bool held_ = false;
};

QStringList leftovers(const Folder& folder) {
    return saveLeftovers(folder.path("."));
}

} // namespace

class WindowsFilesTest : public QObject {
    Q_OBJECT

private slots:
    void heldConfigIsStillWritten_data();
    void heldConfigIsStillWritten();
    void lockedConfigNamesNoOtherFolder();
    void namesCompareAsTheFileSystemDoes_data();
    void namesCompareAsTheFileSystemDoes();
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
    Holder holder(folder.path("emu/vx.ini"), sharing);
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
    Holder holder(folder.path("emu/vx.ini"), QStringLiteral("-"));
    QVERIFY(holder.held());

    folder.velk({"--launch", "my game.jag"});

    QCOMPARE(folder.status, 3);
    const QString err = QString::fromUtf8(folder.err);
    QVERIFY2(err.startsWith("Can't open 'vx.ini' in '" + nativePath(folder.path("emu")) + "'... ("),
             qPrintable(err));
    QVERIFY2(!err.contains("Run velk in"), qPrintable(err));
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

// Started from a console, velk.exe writes to it in UTF-16: a name in any
// script shows as it is, whatever the console's code page.
void WindowsFilesTest::consoleGetsUtf16() {
    // A console of its own, unless the test already runs in one.
    const bool made = AllocConsole();
    const std::shared_ptr<void> freed(nullptr, [made](void*) {
        if (made)
            FreeConsole();
    });
    const HANDLE screen =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (screen == INVALID_HANDLE_VALUE)
        QSKIP("the console cannot be read back here");
    const std::shared_ptr<void> closed(screen, CloseHandle);
    Folder folder;
    const QString missing = QString::fromUtf8("\xe5\xad\x98\xe5\x9c\xa8.jag");

    // Not through QProcess, whose pipes would take the output: the child
    // shares this process's console and writes there.
    std::wstring command =
        L"\"" + QDir::toNativeSeparators(QStringLiteral(VELK_EXE_PATH)).toStdWString() +
        L"\" -C \"" + QDir::toNativeSeparators(folder.path("emu")).toStdWString() +
        L"\" --launch " + missing.toStdWString();
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    QVERIFY(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                           &startup, &process));
    WaitForSingleObject(process.hProcess, 60000);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    QCOMPARE(int(status), 5);

    CONSOLE_SCREEN_BUFFER_INFO info;
    QVERIFY(GetConsoleScreenBufferInfo(screen, &info));
    std::wstring text(size_t(info.dwSize.X) * size_t(info.dwCursorPosition.Y + 1), L' ');
    DWORD read = 0;
    QVERIFY(
        ReadConsoleOutputCharacterW(screen, text.data(), DWORD(text.size()), COORD{0, 0}, &read));
    const QString shown = QString::fromStdWString(text.substr(0, read));
    if (!shown.contains(QLatin1String("' is not a ROM image")))
        QSKIP("the launcher's output does not reach this console here");
    QVERIFY2(shown.contains("'" + missing + "' is not a ROM image"),
             qPrintable(shown.simplified()));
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
