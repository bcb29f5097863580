// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scratch_folder.h"
#include "services/directory_entries.h"
#include "services/game_profile.h"
#include "services/game_session.h"
#include "services/rom_scan.h"
#include "session_go.h"
#include "standin.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

Q_DECLARE_METATYPE(LaunchOutcome)

// ROM names from an old disk are often Latin-1, not UTF-8. Such a name keeps
// its bytes from the directory listing to its profile's file name and to the
// emulator's command line, so "Caf\xe9.jag" and "Caf\xe8.jag" never share a
// profile and the emulator gets the file it can open.
class ByteNamesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void eachNameKeepsItsOwnProfile();
    void emulatorGetsTheNameBytes_data();
    void emulatorGetsTheNameBytes();

private:
    std::unique_ptr<ScratchFolder> folder_;
    QByteArray roms_;
};

namespace {

const QByteArray kAcute("Caf\xe9.jag");
const QByteArray kGrave("Caf\xe8.jag");

QList<QByteArray> sorted(QList<QByteArray> names) {
    std::sort(names.begin(), names.end());
    return names;
}

QList<QByteArray> entriesOf(const QByteArray& dir) {
    return sorted(directoryEntries(dir, [](QByteArrayView) { return true; }).names.toList());
}

} // namespace

void ByteNamesTest::init() {
    folder_ = std::make_unique<ScratchFolder>();
    folder_->enter();
    folder_->makeSettingsFolder();
    QVERIFY(QDir().mkdir("roms"));
    roms_ = folder_->romDir();
    for (const QByteArray& name : {kAcute, kGrave}) {
        const int fd = ::open(QByteArray("roms/" + name).constData(), O_CREAT | O_WRONLY, 0644);
        if (fd < 0 && errno == EILSEQ)
            QSKIP("this file system takes UTF-8 names only");
        QVERIFY(fd >= 0);
        ::close(fd);
    }
}

// Qt's own removal goes by text and so cannot find these names.
void ByteNamesTest::cleanup() {
    for (const QByteArray& dir : {QByteArray("roms"), QByteArray("VELKcfg")}) {
        for (const QByteArray& name : entriesOf(dir))
            ::unlink(QByteArray(dir + '/' + name).constData());
    }
    folder_.reset();
}

// Each game's settings go to its own file, and each reads back its own.
void ByteNamesTest::eachNameKeepsItsOwnProfile() {
    const RomScan scan = scanRomDirectory(roms_, false);
    QCOMPARE(sorted(scan.names.toList()), (QList<QByteArray>{kGrave, kAcute}));

    EmulatorSettings settings;
    LauncherState state;
    for (const QByteArray& entry : scan.names.toList()) {
        state.profilePath = profilePathForEntry(entry);
        settings.width = QByteArray::number(uchar(entry[3])) + '\n';
        QVERIFY(writeGameProfile(settings, state).ok());
    }
    QCOMPARE(entriesOf("VELKcfg"),
             (QList<QByteArray>{QByteArray("Caf\xe8.pti"), QByteArray("Caf\xe9.pti")}));

    for (const QByteArray& entry : {kAcute, kGrave}) {
        state.profilePath = profilePathForEntry(entry);
        EmulatorSettings read;
        QVERIFY(readGameProfile(read, state).ok());
        QCOMPARE(read.width.bytes(), QByteArray::number(uchar(entry[3])) + '\n');
    }
}

void ByteNamesTest::emulatorGetsTheNameBytes_data() {
    QTest::addColumn<QByteArray>("romDir");
    QTest::newRow("name not UTF-8") << QByteArray("roms");
    QTest::newRow("ROM folder not UTF-8 either") << QByteArray("r\xf6ms");
}

// GO!'s check finds the image by its bytes, in a folder named by its
// bytes, and the emulator gets them as they are.
void ByteNamesTest::emulatorGetsTheNameBytes() {
    QFETCH(QByteArray, romDir);
    const QString record = folder_->standinRecord();
    if (romDir != "roms") {
        QVERIFY(::mkdir(romDir.constData(), 0755) == 0);
        const int fd =
            ::open(QByteArray(romDir + '/' + kAcute).constData(), O_CREAT | O_WRONLY, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
    }
    const QByteArray folder = QFile::encodeName(folder_->path()) + '/' + romDir;
    QVERIFY(writeBytes("vx.ini", "ROMpath\t\t\t" + folder + "\nsound\t\t\t1\n"));
    GameSession session;
    QVERIFY(session.start().config.ok());
    QCOMPARE(session.state().romDir.bytes(), folder);
    session.setEmulator(QFile::encodeName(standinPath()));

    const SessionResult result = goAnswered(session, kAcute);
    if (romDir != "roms") {
        ::unlink(QByteArray(romDir + '/' + kAcute).constData());
        ::rmdir(romDir.constData());
    }
    QCOMPARE(result.reason, QString());
    QCOMPARE(result.outcome, LaunchOutcome::Started);
    const StandinRecord r = waitForStandinRecord(record);
    QVERIFY(r.found);
    QCOMPARE(r.argumentBytes, (QList<QByteArray>{kAcute, "-sound"}));
    QCOMPARE(entriesOf("VELKcfg"),
             (QList<QByteArray>{QByteArray("Caf\xe9.pti"), QByteArray("last-launch")}));
    // The launch record names the game by the same bytes.
    QVERIFY(readBytes("VELKcfg/last-launch").startsWith(QByteArray("VELKcfg/Caf\xe9.pti") + '\0'));
}

QTEST_GUILESS_MAIN(ByteNamesTest)
#include "byte_names_test.moc"
