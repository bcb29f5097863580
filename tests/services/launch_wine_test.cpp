// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scratch_folder.h"
#include "services/emulator_process.h"
#include "services/game_session.h"
#include "session_go.h"
#include "standin.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include <memory>

Q_DECLARE_METATYPE(LaunchOutcome)

// A Windows build of the emulator (vx.exe) is started through wine when it
// cannot be run directly. A stand-in "wine" script, first on PATH, hands its
// arguments to the stand-in emulator, so the record shows exactly what wine got.
// Each case runs with the emulator started directly and through the waiter,
// which tries the same starts and tells the same reasons.
class LaunchWineTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startedThroughWine_data();
    void startedThroughWine();
    void notStarted_data();
    void notStarted();

private:
    void makeFile(const QString& path, const QByteArray& bytes, bool executable);

    std::unique_ptr<ScratchFolder> folder_;
    std::unique_ptr<QTemporaryDir> bin_;
    QString record_;
    QByteArray savedPath_;
    std::unique_ptr<GameSession> session_;
};

// A failed check in here returns from this helper only: the test is marked failed, but its caller
// runs on.
void LaunchWineTest::makeFile(const QString& path, const QByteArray& bytes, bool executable) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    // Closed before anyone runs it: the bytes must be on disk, and Linux refuses to execute a file
    // still open for writing.
    file.close();
    QFileDevice::Permissions perms = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (executable)
        perms |= QFileDevice::ExeOwner;
    QVERIFY(file.setPermissions(perms));
}

void LaunchWineTest::init() {
    savedPath_ = qgetenv("PATH");
    folder_ = std::make_unique<ScratchFolder>();
    folder_->enter();
    bin_ = std::make_unique<QTemporaryDir>();
    QVERIFY(bin_->isValid());
    record_ = folder_->standinRecord();

    // The quoted "$@" passes each argument on whole, so "Space Game.jag" arrives as one argument
    // and not two.
    makeFile(bin_->filePath("wine"),
             "#!/bin/sh\nexec '" + QFile::encodeName(standinPath()) + "' \"$@\"\n", true);
    // Put in front, so this wine wins over an installed one while the rest of PATH stays usable.
    qputenv("PATH", QFile::encodeName(bin_->path()) + ':' + savedPath_);

    // The window's start over a vx.ini naming this folder, which holds the ROMs.
    QVERIFY(writeBytes("vx.ini", "ROMpath\t\t\t.\nsound\t\t\t1\nfullscreen\t\t1\n"));
    for (const char* rom : {"demo.jag", "Space Game.jag"})
        QVERIFY(writeBytes(rom, QByteArray()));
    session_ = std::make_unique<GameSession>();
    QVERIFY(session_->start().config.ok());
}

void LaunchWineTest::cleanup() {
    setEmulatorWaiter(QString(), QString());
    // Also undoes notStarted(), which may have replaced PATH altogether.
    qputenv("PATH", savedPath_);
    session_.reset();
    folder_.reset();
    bin_.reset();
}

namespace {

// Each row once started directly, once through the waiter.
template <typename... Values> void bothWays(const char* name, Values... values) {
    // The fold streams the waiter flag first and then the values in the order given, so "waiter"
    // must be the first column and the values must match the later columns in order and type. For
    // example, "not an .exe" gives that row and "not an .exe, through the waiter". The joined name
    // is a temporary that lives until the whole statement ends, after newRow() has copied it.
    for (const bool waiter : {false, true})
        ((QTest::newRow(waiter ? qPrintable(QString::fromLatin1(name) + ", through the waiter")
                               : name)
          << waiter)
         << ... << values);
}

void useWaiter(bool waiter) {
    // An empty waiter path selects the direct start.
    setEmulatorWaiter(waiter ? waiterPath() : QString(), recorderHostPath());
}

} // namespace

void LaunchWineTest::startedThroughWine_data() {
    QTest::addColumn<bool>("waiter");
    QTest::addColumn<QString>("exe");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<QByteArray>("entry");

    bothWays("not marked executable", QStringLiteral("vx.exe"), false, QByteArray("demo.jag"));
    bothWays("marked executable but not a program here", QStringLiteral("vx.exe"), true,
             QByteArray("demo.jag"));
    bothWays("upper-case extension, blanks in both names", QStringLiteral("Galedrift VX.EXE"),
             false, QByteArray("Space Game.jag"));
}

void LaunchWineTest::startedThroughWine() {
    QFETCH(bool, waiter);
    QFETCH(QString, exe);
    QFETCH(bool, executable);
    QFETCH(QByteArray, entry);
    useWaiter(waiter);

    const QString exePath = folder_->path(exe);
    // The length is explicit because the bytes contain zeros: without it the array would end after
    // the first three.
    makeFile(exePath, QByteArray("MZ\x90\0\x03\0\0\0", 8), executable);
    session_->setEmulator(QFile::encodeName(exePath));

    const SessionResult result = goAnswered(*session_, entry, launchOptions(false));
    QCOMPARE(result.outcome, LaunchOutcome::Started);

    const StandinRecord r = waitForStandinRecord(record_);
    QVERIFY(r.found);
    // The emulator's own path as first argument proves the detour through wine.
    QCOMPARE(r.arguments,
             (QStringList{exePath, QFile::decodeName(entry), "-sound", "-fullscreen"}));
    QCOMPARE(r.workingDirectory, QFileInfo(folder_->path()).canonicalFilePath());
    QVERIFY(r.iniPresent);
}

void LaunchWineTest::notStarted_data() {
    QTest::addColumn<bool>("waiter");
    QTest::addColumn<QString>("exe");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<QString>("wine"); // on PATH: "none", "stand-in", "broken"
    QTest::addColumn<QString>("reason");

    bothWays("no wine on PATH", QStringLiteral("vx.exe"), false, QStringLiteral("none"),
             QStringLiteral("not executable, and no 'wine'"));
    // A working wine is on PATH here, so the failure shows that it is not used for a name without
    // .exe.
    bothWays("not an .exe", QStringLiteral("vx.bin"), false, QStringLiteral("stand-in"),
             QStringLiteral("not executable"));
    // The system's own reason, as the start reports it back.
    bothWays("marked executable, not a program, not an .exe", QStringLiteral("vx.bin"), true,
             QStringLiteral("stand-in"), qt_error_string(ENOEXEC));
    // Neither starts: both reasons, the program's own first.
    bothWays("marked executable, not a program, wine no program either", QStringLiteral("vx.exe"),
             true, QStringLiteral("broken"),
             qt_error_string(ENOEXEC) + ", and 'wine' failed too: " + qt_error_string(ENOEXEC));
}

void LaunchWineTest::notStarted() {
    QFETCH(bool, waiter);
    useWaiter(waiter);
    QFETCH(QString, exe);
    QFETCH(bool, executable);
    QFETCH(QString, wine);
    QFETCH(QString, reason);

    // Replaces PATH instead of extending it, or a wine installed on the system could be found.
    if (wine == "none")
        qputenv("PATH", QFile::encodeName(folder_->path("empty-bin")));
    // Overwrites the script from init(). With no "#!" line the system cannot execute it, although
    // it is marked executable.
    if (wine == "broken")
        makeFile(bin_->filePath("wine"), "not a program", true);
    const QString exePath = folder_->path(exe);
    makeFile(exePath, "MZ", executable);
    session_->setEmulator(QFile::encodeName(exePath));

    const SessionResult result = goAnswered(*session_, "demo.jag", launchOptions(false));
    QCOMPARE(result.outcome, LaunchOutcome::StartFailed);
    QVERIFY2(result.reason.contains(exePath), qPrintable(result.reason));
    QVERIFY2(result.reason.contains(reason), qPrintable(result.reason));
    QVERIFY(!waitForStandinRecord(record_, 500).found);
}

QTEST_GUILESS_MAIN(LaunchWineTest)
#include "launch_wine_test.moc"
