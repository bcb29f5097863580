// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/launch_request.h"

#include "ordinary_user.h"
#include "scratch_folder.h"
#include "standin.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

Q_DECLARE_METATYPE(LaunchOutcome)

// GO! by an ordinary user over an emulator folder whose permission bits the
// test sets: what that user may write decides what is saved, and a save the
// folder forbids but the file allows still happens, in place.
class PermissionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void launchAsOrdinaryUser_data();
    void launchAsOrdinaryUser();
    void foreignLinksAreNotFollowed_data();
    void foreignLinksAreNotFollowed();

private:
    QString emu(const QString& relative = QString()) const {
        return folder_->emulatorPath(relative);
    }

    QTemporaryDir tools_; // copies of the helper and the stand-in any user can run
    QString helper_;
    QString standin_;
    std::unique_ptr<ScratchFolder> folder_;
    QString record_;
};

namespace {

bool setMode(const QString& path, int mode) {
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

struct stat statOf(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

QStringList entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

const QByteArray kOldIni = "sound\t\t\t0\nwidth\t\t\t320\n";
const QByteArray kOldProfile = "width\t\t\t640\n";

} // namespace

void PermissionTest::initTestCase() {
    QVERIFY(tools_.isValid());
    helper_ = usableByAnyone(faultHelperPath(), tools_.path());
    standin_ = usableByAnyone(standinPath(), tools_.path());
    QVERIFY(!helper_.isEmpty() && !standin_.isEmpty());
}

void PermissionTest::init() {
    folder_ = std::make_unique<ScratchFolder>(QStringLiteral("emu"));
    QVERIFY(setMode(folder_->path(), 0777));
    folder_->makeSettingsFolder();
    record_ = folder_->standinRecord();
}

// Open again, so that the temporary folder can be removed by any user.
void PermissionTest::cleanup() {
    setMode(emu(), 0777);
    setMode(emu("VELKcfg"), 0777);
}

void PermissionTest::launchAsOrdinaryUser_data() {
    QTest::addColumn<int>("folderMode");   // of the emulator folder
    QTest::addColumn<int>("iniMode");      // of its vx.ini
    QTest::addColumn<int>("settingsMode"); // of VELKcfg
    QTest::addColumn<int>("profileMode");  // of VELKcfg/demo.pti, or -1 when there is none
    QTest::addColumn<LaunchOutcome>("outcome");
    QTest::addColumn<bool>("profileWritten");

    QTest::newRow("read-only folder, writable vx.ini")
        << 0555 << 0666 << 0777 << 0666 << LaunchOutcome::Started << true;
    QTest::newRow("read-only settings folder, writable profile")
        << 0555 << 0666 << 0555 << 0666 << LaunchOutcome::Started << true;
    QTest::newRow("read-only settings folder, no profile yet")
        << 0777 << 0666 << 0555 << -1 << LaunchOutcome::Started << false;
    QTest::newRow("another user's writable vx.ini in an open folder")
        << 0777 << 0666 << 0777 << 0666 << LaunchOutcome::Started << true;
    QTest::newRow("read-only vx.ini in a read-only folder")
        << 0555 << 0444 << 0777 << 0666 << LaunchOutcome::ConfigNotWritten << true;
}

void PermissionTest::launchAsOrdinaryUser() {
    QFETCH(int, folderMode);
    QFETCH(int, iniMode);
    QFETCH(int, settingsMode);
    QFETCH(int, profileMode);
    QFETCH(LaunchOutcome, outcome);
    QFETCH(bool, profileWritten);

    QVERIFY(writeBytes(emu("vx.ini"), kOldIni) && setMode(emu("vx.ini"), iniMode));
    if (profileMode >= 0)
        QVERIFY(writeBytes(emu("VELKcfg/demo.pti"), kOldProfile) &&
                setMode(emu("VELKcfg/demo.pti"), profileMode));
    QVERIFY(setMode(emu("VELKcfg"), settingsMode) && setMode(emu(), folderMode));
    const QStringList folderBefore = entries(emu());
    const QStringList settingsBefore = entries(emu("VELKcfg"));
    const struct stat iniBefore = statOf(emu("vx.ini"));

    const UserRun run = runAsOrdinaryUser(helper_, {"launch", standin_, "demo.jag"}, emu());
    if (!run.skip.isEmpty())
        QSKIP(qPrintable(run.skip));
    QVERIFY(!run.crashed);
    QCOMPARE(LaunchOutcome(run.exitCode), outcome);

    // Nothing is left beside either file, and vx.ini is the same file. The
    // launch is recorded where the settings folder may be written.
    QStringList settingsAfter = settingsBefore;
    // The record follows vx.ini, so only a launch that wrote it records; and
    // keeps the profile's old settings in the game's history.
    if (settingsMode == 0777)
        settingsAfter = outcome == LaunchOutcome::Started
                            ? QStringList{"demo.history", "demo.pti", "last-launch"}
                            : QStringList{"demo.pti"};
    QCOMPARE(entries(emu()), folderBefore);
    QCOMPARE(entries(emu("VELKcfg")), settingsAfter);
    const struct stat iniAfter = statOf(emu("vx.ini"));
    QCOMPARE(iniAfter.st_uid, iniBefore.st_uid);
    QCOMPARE(iniAfter.st_mode, iniBefore.st_mode);

    if (outcome != LaunchOutcome::Started) {
        QVERIFY2(run.output.contains("'vx.ini' is write-protected; it was not changed."),
                 run.output.constData());
        QCOMPARE(readBytes(emu("vx.ini")), kOldIni);
        QVERIFY(!waitForStandinRecord(record_, 500).found);
        return;
    }
    // The emulator saw the settings of this GO!, vx.ini holds them, and so
    // does the profile where the user may write it.
    const StandinRecord r = waitForStandinRecord(record_);
    QVERIFY(r.found);
    QCOMPARE(r.argumentBytes, (QList<QByteArray>{"demo.jag", "-sound"}));
    QVERIFY2(r.ini.contains("width\t\t\t108\n"), r.ini.constData());
    QCOMPARE(readBytes(emu("vx.ini")), r.ini);
    if (profileWritten)
        QCOMPARE(readBytes(emu("VELKcfg/demo.pti")), r.ini);
    else
        QVERIFY(!QFile::exists(emu("VELKcfg/demo.pti")));
}

// Who made a link, and who may change its folder: the launcher's user
// (65534, as runAsOrdinaryUser runs it), root, or another user.
constexpr uid_t kLauncherUser = 65534;
constexpr uid_t kOtherUser = 4321;

void PermissionTest::foreignLinksAreNotFollowed_data() {
    QTest::addColumn<QString>("link");    // below the emulator folder
    QTest::addColumn<int>("linkOwner");   // of the link itself
    QTest::addColumn<int>("folderOwner"); // of the folder holding the link
    QTest::addColumn<int>("folderGroup");
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<bool>("followed");
    QTest::addColumn<LaunchOutcome>("outcome");

    // Another user's link in a shared folder would aim the save at any file
    // of the launcher's user.
    QTest::newRow("another user's profile link") << "VELKcfg/demo.pti" << int(kOtherUser) << 0 << 0
                                                 << 0777 << false << LaunchOutcome::Started;
    QTest::newRow("own profile link in a folder others may write")
        << "VELKcfg/demo.pti" << int(kLauncherUser) << int(kLauncherUser) << int(kLauncherUser)
        << 0777 << false << LaunchOutcome::Started;
    QTest::newRow("own profile link in another user's folder")
        << "VELKcfg/demo.pti" << int(kLauncherUser) << int(kOtherUser) << int(kOtherUser) << 0755
        << false << LaunchOutcome::Started;
    QTest::newRow("own profile link in an own closed folder")
        << "VELKcfg/demo.pti" << int(kLauncherUser) << int(kLauncherUser) << int(kLauncherUser)
        << 0755 << true << LaunchOutcome::Started;
    // In a sticky folder (/tmp) no one else may replace the user's link, but
    // anyone may make one of their own.
    QTest::newRow("another user's profile link in a sticky folder")
        << "VELKcfg/demo.pti" << int(kOtherUser) << 0 << 0 << 01777 << false
        << LaunchOutcome::Started;
    // The folder's group is another user's, who may replace the link.
    QTest::newRow("own profile link in a folder another group may write")
        << "VELKcfg/demo.pti" << int(kLauncherUser) << int(kLauncherUser) << int(kOtherUser) << 0775
        << false << LaunchOutcome::Started;
    QTest::newRow("root's profile link in a sticky folder")
        << "VELKcfg/demo.pti" << 0 << 0 << 0 << 01777 << true << LaunchOutcome::Started;
    QTest::newRow("another user's vx.ini link") << "vx.ini" << int(kOtherUser) << 0 << 0 << 0777
                                                << false << LaunchOutcome::ConfigNotWritten;
    QTest::newRow("own vx.ini link in an own closed folder")
        << "vx.ini" << int(kLauncherUser) << int(kLauncherUser) << int(kLauncherUser) << 0755
        << true << LaunchOutcome::Started;
    // The launcher's own record: never followed, whoever made the link.
    QTest::newRow("own link at the launch record")
        << "VELKcfg/last-launch" << int(kLauncherUser) << int(kLauncherUser) << int(kLauncherUser)
        << 0755 << false << LaunchOutcome::Started;
}

// The file a link points to belongs to the launcher's user; the save writes
// it only through a link no one else could have made or put there.
void PermissionTest::foreignLinksAreNotFollowed() {
    QFETCH(QString, link);
    QFETCH(int, linkOwner);
    QFETCH(int, folderOwner);
    QFETCH(int, folderGroup);
    QFETCH(int, folderMode);
    QFETCH(bool, followed);
    QFETCH(LaunchOutcome, outcome);
    if (::geteuid() != 0)
        QSKIP("needs root to give links and folders to other users");

    const QByteArray victimBytes = "# the user's own file\n";
    const QString victim = folder_->path("victim");
    QVERIFY(writeBytes(victim, victimBytes));
    QVERIFY(::chown(QFile::encodeName(victim).constData(), kLauncherUser, kLauncherUser) == 0);
    QVERIFY(writeBytes(emu("vx.ini"), kOldIni) && setMode(emu("vx.ini"), 0666));
    QVERIFY(writeBytes(emu("VELKcfg/demo.pti"), kOldProfile) &&
            setMode(emu("VELKcfg/demo.pti"), 0666));
    QFile::remove(emu(link));
    QVERIFY(QFile::link(victim, emu(link)));
    const QByteArray linkPath = QFile::encodeName(emu(link));
    QVERIFY(::lchown(linkPath.constData(), uid_t(linkOwner), uid_t(linkOwner)) == 0);
    const QString folder = QFileInfo(emu(link)).path();
    QVERIFY(::chown(QFile::encodeName(folder).constData(), uid_t(folderOwner),
                    gid_t(folderGroup)) == 0);
    QVERIFY(setMode(folder, folderMode));

    const UserRun run = runAsOrdinaryUser(helper_, {"launch", standin_, "demo.jag"}, emu());
    if (!run.skip.isEmpty())
        QSKIP(qPrintable(run.skip));
    QVERIFY(!run.crashed);
    QCOMPARE(LaunchOutcome(run.exitCode), outcome);
    // The link stays; the launch record's, which names no game of this
    // folder, is removed before vx.ini is written, and a record of the
    // launcher's own takes its place.
    const QFileInfo after(emu(link));
    QVERIFY(after.isSymLink() || (link.endsWith("last-launch") && !after.isSymLink()));
    if (followed) {
        QVERIFY(readBytes(victim) != victimBytes);
        QVERIFY(waitForStandinRecord(record_).found);
        return;
    }
    QCOMPARE(readBytes(victim), victimBytes);
    // A link at the record names no game of this folder: it is removed, not written through.
    if (!link.endsWith("last-launch"))
        QVERIFY2(run.output.contains("it is a symbolic link"), run.output.constData());
    if (outcome == LaunchOutcome::Started)
        QVERIFY(waitForStandinRecord(record_).found);
    else
        QVERIFY(!waitForStandinRecord(record_, 500).found);
}

QTEST_GUILESS_MAIN(PermissionTest)
#include "permission_test.moc"
