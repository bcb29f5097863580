// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/emulator_ini.h"
#include "core/option_list.h"
#include "distinct_settings.h"
#include "scratch_folder.h"
#include "services/game_profile.h"
#include "services/game_session.h"
#include "session_go.h"
#include "standin.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <memory>

Q_DECLARE_METATYPE(LaunchOutcome)

// Real faults around the files a launch writes: a disk that fills, a file
// size limit, names taken by the wrong kind of file. In each the launcher
// fails and says so, keeps every old file whole, and never answers that a
// save happened when it did not.
class FileFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void wrongKindOfFile_data();
    void wrongKindOfFile();
    void listFileIsADirectory();
    void fileSizeLimit();
    void diskFills_data();
    void diskFills();
    void fileMountedOverIsRewrittenInPlace();

private:
    // GO! for demo.jag in a session started over the files as they are now,
    // every key picked: first is called before the faults are set up.
    void startSession();
    SessionResult go();
    QStringList entries(const QString& dir = QStringLiteral(".")) const;

    // The emulator folder "emu" is current; the record lies outside it.
    std::unique_ptr<ScratchFolder> folder_;
    QString record_;
    QString mounted_;     // the small disk of a test, when one is mounted
    QString cannotMount_; // why no disk can be mounted here
    std::unique_ptr<GameSession> session_;
};

namespace {

// ROMpath names the emulator folder, which holds demo.jag.
const QByteArray kOldIni = "; my notes\nROMpath\t\t\t.\nsound\t\t\t0\nwidth\t\t\t320\n";
const QByteArray kOldProfile = "width\t\t\t640\n";

// Writes to path until the disk refuses; then frees `room` bytes of it again.
bool fillDisk(const QString& path, int room) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT, 0644);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'f');
    off_t size = 0;
    ssize_t n = 0;
    while ((n = ::write(fd, block.constData(), size_t(block.size()))) > 0)
        size += n;
    const bool full = n < 0 && errno == ENOSPC;
    const bool freed = ::ftruncate(fd, size - room) == 0;
    ::close(fd);
    return full && freed;
}

} // namespace

// The small disks are mounted in a mount namespace of this process alone, so
// that nothing outside it ever sees them.
void FileFaultsTest::initTestCase() {
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        cannotMount_ = QStringLiteral("cannot mount a small tmpfs here (it takes root with "
                                      "CAP_SYS_ADMIN): %1")
                           .arg(QString::fromLocal8Bit(std::strerror(errno)));
}

void FileFaultsTest::init() {
    folder_ = std::make_unique<ScratchFolder>(QStringLiteral("emu"));
    folder_->enter();
    record_ = folder_->standinRecord();

    QVERIFY(writeBytes("demo.jag", QByteArray()));
}

void FileFaultsTest::startSession() {
    session_ = std::make_unique<GameSession>();
    QVERIFY(session_->start().config.ok());
    session_->setEmulator(QFile::encodeName(standinPath()));
    QVERIFY(!session_->selectGame("demo.jag", false).refused);
    // Every value is one the user set in the window: none gives way to what
    // the files hold.
    EmulatorSettings picks = distinctSettings();
    picks.ROMpath = ".\n";
    picks.sound = "1\n";
    pickAll(*session_, picks);
}

void FileFaultsTest::cleanup() {
    if (!mounted_.isEmpty())
        ::umount2(QFile::encodeName(mounted_).constData(), MNT_DETACH);
    mounted_.clear();
    session_.reset();
    folder_.reset();
}

SessionResult FileFaultsTest::go() {
    if (!session_)
        startSession();
    return goAnswered(*session_, "demo.jag");
}

QStringList FileFaultsTest::entries(const QString& dir) const {
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

void FileFaultsTest::wrongKindOfFile_data() {
    QTest::addColumn<bool>("iniIsDirectory");
    QTest::addColumn<bool>("settingsIsFile");
    QTest::addColumn<LaunchOutcome>("outcome");

    QTest::newRow("vx.ini is a directory") << true << false << LaunchOutcome::ConfigUnreadable;
    QTest::newRow("VELKcfg is a regular file") << false << true << LaunchOutcome::Started;
}

// A directory is never read as a settings file nor replaced by one; a profile
// that cannot be saved is answered as not saved, and the launch goes on.
void FileFaultsTest::wrongKindOfFile() {
    QFETCH(bool, iniIsDirectory);
    QFETCH(bool, settingsIsFile);
    QFETCH(LaunchOutcome, outcome);

    // The window is open over readable files; then they change kind.
    QVERIFY(writeBytes("vx.ini", kOldIni));
    if (settingsIsFile)
        QVERIFY(writeBytes("VELKcfg", kOldProfile));
    else
        QVERIFY(QDir().mkdir("VELKcfg") && writeBytes("VELKcfg/demo.pti", kOldProfile));
    startSession();
    if (iniIsDirectory)
        QVERIFY(QFile::remove("vx.ini") && QDir().mkpath("vx.ini/inside"));
    const QStringList before = entries();

    EmulatorSettings read;
    QCOMPARE(readEmulatorIni(read, "vx.ini").ok(), !iniIsDirectory);

    const SessionResult result = go();
    QCOMPARE(result.outcome, outcome);
    QCOMPARE(entries(), before);
    if (iniIsDirectory) {
        QCOMPARE(result.reason, QStringLiteral("Cannot read 'vx.ini': Is a directory. It was "
                                               "not written over; the emulator was not started."));
        QCOMPARE(entries("VELKcfg"), QStringList{"demo.pti"});
        QCOMPARE(entries("vx.ini"), QStringList{"inside"});
        QVERIFY(!waitForStandinRecord(record_, 500).found);
    } else {
        // No profile can be there: none is read, the failed write is told.
        QCOMPARE(readBytes("VELKcfg"), kOldProfile);
        QCOMPARE(result.warnings().first(),
                 QStringLiteral("Cannot write 'VELKcfg/demo.pti': Not a directory."));
        QVERIFY(waitForStandinRecord(record_).found);
    }
}

void FileFaultsTest::listFileIsADirectory() {
    QVERIFY(QDir().mkdir("resolutionw.lst"));
    const OptionList list = readOptionList(QStringLiteral("resolutionw.lst"));
    QVERIFY(!list.read.ok());
    QCOMPARE(list.entries.size(), 0);
}

// The launcher ignores SIGXFSZ (app/main.cpp); so does this test, which the
// limit would otherwise end.
void FileFaultsTest::fileSizeLimit() {
    QVERIFY(writeBytes("vx.ini", kOldIni));
    QVERIFY(QDir().mkdir("VELKcfg") && writeBytes("VELKcfg/demo.pti", kOldProfile));

    rlimit saved{};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &saved) == 0);
    rlimit lowered = saved;
    lowered.rlim_cur = 100; // each file written holds about 400 bytes
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    startSession();
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &lowered) == 0);
    const SessionResult result = go();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    QCOMPARE(result.outcome, LaunchOutcome::ConfigNotWritten);
    QCOMPARE(readBytes("vx.ini"), kOldIni);
    QCOMPARE(readBytes("VELKcfg/demo.pti"), kOldProfile);
    QCOMPARE(entries(), (QStringList{"demo.jag", "VELKcfg", "vx.ini"}));
    // The launch record follows vx.ini, which was not written.
    QCOMPARE(entries("VELKcfg"), QStringList{"demo.pti"});
    QVERIFY(!waitForStandinRecord(record_, 500).found);
}

void FileFaultsTest::diskFills_data() {
    QTest::addColumn<int>("room");
    QTest::addColumn<QByteArray>("oldProfile");
    QTest::addColumn<bool>("profileSaved");

    QTest::newRow("full before the profile") << 0 << kOldProfile << false;
    // An empty profile takes no room, so its replacement frees none for vx.ini.
    QTest::newRow("full after the profile") << 4096 << QByteArray() << true;
}

// A small tmpfs holds the emulator folder; a filler file takes its room,
// all of it or all but one page, the room of one more small file.
void FileFaultsTest::diskFills() {
    QFETCH(int, room);
    QFETCH(QByteArray, oldProfile);
    QFETCH(bool, profileSaved);
    if (!cannotMount_.isEmpty())
        QSKIP(qPrintable(cannotMount_));

    QVERIFY(QDir().mkdir("disk"));
    const QString disk = folder_->emulatorPath("disk");
    if (::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP(qPrintable(QStringLiteral("cannot mount a small tmpfs here: %1")
                             .arg(QString::fromLocal8Bit(std::strerror(errno)))));
    mounted_ = disk;
    QVERIFY(QDir::setCurrent(disk));
    QVERIFY(writeBytes("vx.ini", kOldIni));
    QVERIFY(QDir().mkdir("VELKcfg") && writeBytes("VELKcfg/demo.pti", oldProfile));
    QVERIFY(writeBytes("demo.jag", QByteArray()));
    startSession();
    QVERIFY(fillDisk("filler", room));

    const SessionResult result = go();
    QCOMPARE(result.outcome, LaunchOutcome::ConfigNotWritten);
    QCOMPARE(result.reason, QStringLiteral("Cannot write 'vx.ini': No space left on device. The "
                                           "emulator was not started."));
    QCOMPARE(readBytes("vx.ini"), kOldIni);
    QCOMPARE(entries(), (QStringList{"demo.jag", "filler", "VELKcfg", "vx.ini"}));
    QCOMPARE(entries("VELKcfg"), QStringList{"demo.pti"});
    QVERIFY(!waitForStandinRecord(record_, 500).found);

    const QByteArray profile = readBytes("VELKcfg/demo.pti");
    if (profileSaved) {
        QVERIFY2(profile.contains("width\t\t\t18\n"), profile.constData());
    } else {
        QCOMPARE(profile, oldProfile);
        QVERIFY2(result.warnings().join('\n').contains("No space left on device"),
                 qPrintable(result.warnings().join('\n')));
    }
}

// A vx.ini mounted over from elsewhere, as containers and sandboxes do:
// no new file may take its name (the rename answers EBUSY), so it is
// rewritten where it stands, and the file it comes from gets the settings.
void FileFaultsTest::fileMountedOverIsRewrittenInPlace() {
    if (!cannotMount_.isEmpty())
        QSKIP(qPrintable(cannotMount_));
    QVERIFY(writeBytes("vx.ini", kOldIni));
    QVERIFY(writeBytes("outside.ini", kOldIni + "; from outside\n"));
    QVERIFY(QDir().mkdir("VELKcfg"));
    const QString target = folder_->emulatorPath("vx.ini");
    if (::mount(QFile::encodeName(folder_->emulatorPath("outside.ini")).constData(),
                QFile::encodeName(target).constData(), nullptr, MS_BIND, nullptr) != 0)
        QSKIP(qPrintable(QStringLiteral("cannot bind-mount a file here: %1")
                             .arg(QString::fromLocal8Bit(std::strerror(errno)))));
    mounted_ = target;

    const SessionResult result = go();
    QCOMPARE(result.outcome, LaunchOutcome::Started);
    const QByteArray written = readBytes("vx.ini");
    QVERIFY2(written.startsWith("ROMpath\t\t\t.\n"), written.constData());
    QVERIFY(waitForStandinRecord(record_).found);
    QVERIFY(::umount2(QFile::encodeName(target).constData(), MNT_DETACH) == 0);
    mounted_.clear();
    QCOMPARE(readBytes("outside.ini"), written);
    QCOMPARE(readBytes("vx.ini"), kOldIni);
    QCOMPARE(entries(), (QStringList{"demo.jag", "outside.ini", "VELKcfg", "vx.ini"}));
}

QTEST_GUILESS_MAIN(FileFaultsTest)
#include "file_faults_test.moc"
