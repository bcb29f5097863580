// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scratch_folder.h"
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

void LaunchWineTest::makeFile(const QString& path, const QByteArray& bytes, bool executable) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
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

    makeFile(bin_->filePath("wine"),
             "#!/bin/sh\nexec '" + QFile::encodeName(standinPath()) + "' \"$@\"\n", true);
    qputenv("PATH", QFile::encodeName(bin_->path()) + ':' + savedPath_);

    // The window's start over a vx.ini naming this folder, which holds the ROMs.
    QVERIFY(writeBytes("vx.ini", "ROMpath\t\t\t.\nsound\t\t\t1\nfullscreen\t\t1\n"));
    for (const char* rom : {"demo.jag", "Space Game.jag"})
        QVERIFY(writeBytes(rom, QByteArray()));
    session_ = std::make_unique<GameSession>();
    QVERIFY(session_->start().config.ok());
}

void LaunchWineTest::cleanup() {
    qputenv("PATH", savedPath_);
    session_.reset();
    folder_.reset();
    bin_.reset();
}

void LaunchWineTest::startedThroughWine_data() {
    QTest::addColumn<QString>("exe");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<QByteArray>("entry");

    QTest::newRow("not marked executable") << "vx.exe" << false << QByteArray("demo.jag");
    QTest::newRow("marked executable but not a program here")
        << "vx.exe" << true << QByteArray("demo.jag");
    QTest::newRow("upper-case extension, blanks in both names")
        << "Galedrift VX.EXE" << false << QByteArray("Space Game.jag");
}

void LaunchWineTest::startedThroughWine() {
    QFETCH(QString, exe);
    QFETCH(bool, executable);
    QFETCH(QByteArray, entry);

    const QString exePath = folder_->path(exe);
    makeFile(exePath, QByteArray("MZ\x90\0\x03\0\0\0", 8), executable);
    session_->setEmulator(QFile::encodeName(exePath));

    const SessionResult result = goAnswered(*session_, entry, launchOptions(false));
    QCOMPARE(result.outcome, LaunchOutcome::Started);

    const StandinRecord r = waitForStandinRecord(record_);
    QVERIFY(r.found);
    QCOMPARE(r.arguments,
             (QStringList{exePath, QFile::decodeName(entry), "-sound", "-fullscreen"}));
    QCOMPARE(r.workingDirectory, QFileInfo(folder_->path()).canonicalFilePath());
    QVERIFY(r.iniPresent);
}

void LaunchWineTest::notStarted_data() {
    QTest::addColumn<QString>("exe");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<bool>("wineOnPath");
    QTest::addColumn<QString>("reason");

    QTest::newRow("no wine on PATH") << "vx.exe" << false << false << "no 'wine'";
    QTest::newRow("not an .exe") << "vx.bin" << false << true << "not executable";
    // The system's own reason, as the start reports it back.
    QTest::newRow("marked executable, not a program, not an .exe")
        << "vx.bin" << true << true << qt_error_string(ENOEXEC);
}

void LaunchWineTest::notStarted() {
    QFETCH(QString, exe);
    QFETCH(bool, executable);
    QFETCH(bool, wineOnPath);
    QFETCH(QString, reason);

    if (!wineOnPath)
        qputenv("PATH", QFile::encodeName(folder_->path("empty-bin")));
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
