// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/emulator_ini.h"

#include "core_test_files.h"
#include "platform_files.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/xattr.h>
#endif

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

// How a save treats what it finds at the file's name: a symbolic link, a
// file with further hard links, a directory, permissions of its own. Each
// case as a user of an editor's safe save would expect it, and a failed save
// leaves the old file as it was.
class FileSaveTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void symbolicLinkStaysALink_data();
    void symbolicLinkStaysALink();
    void folderLinkIsFollowedOnlyWhereTrusted_data();
    void folderLinkIsFollowedOnlyWhereTrusted();
    void hardLinkedFileIsRewrittenForEveryName();
    void failedRewriteInPlaceKeepsOldFile_data();
    void failedRewriteInPlaceKeepsOldFile();
    void directoryIsNeitherReadNorWritten();
    void permissionsOfTheFileAreKept();
    void killedSavesAreCleanedUpLiveOnesKept();
    void writeProtectedFileIsLeftAlone();
    void saveOfTheSameBytesWritesNothing_data();
    void saveOfTheSameBytesWritesNothing();
    void aclAndAttributesAreKept();
    void hugeFileIsNotReadWhole_data();
    void hugeFileIsNotReadWhole();
    void readerOfARewriteSeesOldOrNewValues_data();
    void readerOfARewriteSeesOldOrNewValues();

private:
    QString path(const QString& relative) const { return dir_.filePath(relative); }
    QStringList entries(const QString& relative) const;

    std::unique_ptr<QTemporaryDir> temp_;
    QDir dir_;
    EmulatorSettings settings_;
    QByteArray expected_; // what a save of settings_ puts in a file
};

namespace {

bool isSymbolicLink(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

QByteArray linkTarget(const QString& path) {
    char buffer[4096];
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), buffer, sizeof buffer);
    return n < 0 ? QByteArray() : QByteArray(buffer, int(n));
}

struct stat statOf(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

} // namespace

void FileSaveTest::init() {
    temp_ = std::make_unique<QTemporaryDir>();
    QVERIFY(temp_->isValid());
    dir_.setPath(temp_->path());
    QVERIFY(dir_.mkdir("emu") && dir_.mkdir("dotfiles"));
    settings_ = distinctSettings(0, "new");
    QVERIFY(writeEmulatorIni(settings_, path("expected.ini")));
    expected_ = readBytes(path("expected.ini"));
    QVERIFY(QFile::remove(path("expected.ini")));
}

QStringList FileSaveTest::entries(const QString& relative) const {
    return QDir(path(relative))
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

void FileSaveTest::symbolicLinkStaysALink_data() {
    QTest::addColumn<QString>("link");   // made at emu/vx.ini
    QTest::addColumn<QString>("target"); // the file that ends up with the settings
    QTest::addColumn<bool>("targetExists");

    QTest::newRow("relative, into another folder") << "../dotfiles/vx.ini"
                                                   << "dotfiles/vx.ini" << true;
    QTest::newRow("absolute") << "@/dotfiles/vx.ini"
                              << "dotfiles/vx.ini" << true;
    QTest::newRow("a link to a link") << "chain"
                                      << "dotfiles/vx.ini" << true;
    QTest::newRow("dangling: the target is made") << "../dotfiles/vx.ini"
                                                  << "dotfiles/vx.ini" << false;
}

// Dotfile managers keep vx.ini elsewhere and link it in: the link stays and
// the file it names gets the settings, with nothing left beside either.
void FileSaveTest::symbolicLinkStaysALink() {
    QFETCH(QString, link);
    QFETCH(QString, target);
    QFETCH(bool, targetExists);

    if (targetExists)
        QVERIFY(writeBytes(path(target), "sound\t\t\t0\n"));
    if (link == "chain") {
        QVERIFY(QFile::link("../dotfiles/vx.ini", path("emu/middle")));
        link = "middle";
    }
    link.replace("@", dir_.path());
    const QByteArray linkBytes = QFile::encodeName(link);
    QVERIFY(::symlink(linkBytes.constData(), QFile::encodeName(path("emu/vx.ini"))) == 0);
    const QStringList emuBefore = entries("emu");

    QVERIFY(writeEmulatorIni(settings_, path("emu/vx.ini")));

    QVERIFY(isSymbolicLink(path("emu/vx.ini")));
    QCOMPARE(linkTarget(path("emu/vx.ini")), linkBytes);
    QCOMPARE(readBytes(path(target)), expected_);
    QCOMPARE(entries("emu"), emuBefore);
    QCOMPARE(entries("dotfiles"), QStringList{"vx.ini"});

    EmulatorSettings read;
    QVERIFY(readEmulatorIni(read, path("emu/vx.ini")));
    QCOMPARE(QByteArray(read.width.c_str()), QByteArray(settings_.width.c_str()));
}

void FileSaveTest::folderLinkIsFollowedOnlyWhereTrusted_data() {
    QTest::addColumn<bool>("othersLink"); // made by another user, not the saving one
    QTest::addColumn<int>("folderMode");  // of the folder holding the link
    QTest::addColumn<bool>("followed");

    QTest::newRow("own link in a closed folder") << false << 0755 << true;
    QTest::newRow("own link in a folder others may write") << false << 0777 << false;
    QTest::newRow("another user's link") << true << 0755 << false;
    // A sticky folder keeps a link from being replaced, not from being made.
    QTest::newRow("another user's link in a sticky folder") << true << 01777 << false;
}

// A settings folder that is a link (VELKcfg in a shared emulator folder) is
// followed by the rule of a link at the file's own name: otherwise whoever
// made it aims the save at a folder of the saving user's.
void FileSaveTest::folderLinkIsFollowedOnlyWhereTrusted() {
    QFETCH(bool, othersLink);
    QFETCH(int, folderMode);
    QFETCH(bool, followed);
    if (othersLink && ::geteuid() != 0)
        QSKIP("needs root to give a link to another user");
    const QString link = path("emu/VELKcfg");
    QVERIFY(QFile::link(path("dotfiles"), link));
    if (othersLink)
        QVERIFY(::lchown(QFile::encodeName(link).constData(), 4321, 4321) == 0);
    QVERIFY(::chmod(QFile::encodeName(path("emu")).constData(), mode_t(folderMode)) == 0);

    const IoResult result = writeEmulatorIni(settings_, path("emu/VELKcfg/demo.pti"));

    QCOMPARE(bool(result), followed);
    if (followed) {
        QCOMPARE(readBytes(path("dotfiles/demo.pti")), expected_);
        return;
    }
    QCOMPARE(result.reason(), "'" + link +
                                  "' is a symbolic link that another user made or could "
                                  "replace, so it is not followed");
    QCOMPARE(entries("dotfiles"), QStringList());
}

// A hard-linked vx.ini stays one file under both names, as with an editor
// that rewrites such a file instead of replacing it.
void FileSaveTest::hardLinkedFileIsRewrittenForEveryName() {
    const QByteArray old = "; kept by hand\n" + QByteArray(3000, '#') + "\nsound\t\t\t0\n";
    QVERIFY(writeBytes(path("emu/vx.ini"), old));
    QVERIFY(::link(QFile::encodeName(path("emu/vx.ini")),
                   QFile::encodeName(path("dotfiles/vx.ini"))) == 0);
    const ino_t inode = statOf(path("emu/vx.ini")).st_ino;

    QVERIFY(writeEmulatorIni(settings_, path("emu/vx.ini")));

    QCOMPARE(readBytes(path("emu/vx.ini")), expected_); // shorter than the old file: cut to size
    QCOMPARE(readBytes(path("dotfiles/vx.ini")), expected_);
    QCOMPARE(statOf(path("emu/vx.ini")).st_ino, inode);
    QCOMPARE(int(statOf(path("emu/vx.ini")).st_nlink), 2);
    QCOMPARE(entries("emu"), QStringList{"vx.ini"});
}

void FileSaveTest::failedRewriteInPlaceKeepsOldFile_data() {
    QTest::addColumn<QByteArray>("old");
    QTest::newRow("old file below the limit") << QByteArray("sound\t\t\t0\n");
    QTest::newRow("old file past the limit") << QByteArray(100, '#') + "\nsound\t\t\t0\n";
}

// Rewritten where it stands, a file whose new contents pass the file size
// limit still holds exactly its old bytes afterwards.
void FileSaveTest::failedRewriteInPlaceKeepsOldFile() {
    QFETCH(QByteArray, old);
    QVERIFY(writeBytes(path("emu/vx.ini"), old));
    QVERIFY(::link(QFile::encodeName(path("emu/vx.ini")),
                   QFile::encodeName(path("emu/other.ini"))) == 0);

    IoResult result;
    if (!withFileSizeLimit(64, [&] { result = writeEmulatorIni(settings_, path("emu/vx.ini")); }))
        QSKIP("no per-process file size limit on this platform");
    QVERIFY(!result);
    QCOMPARE(result.reason(), qt_error_string(EFBIG));
    QVERIFY(!result.damaged());
    QCOMPARE(readBytes(path("emu/vx.ini")), old);
    QCOMPARE(readBytes(path("emu/other.ini")), old);
    QCOMPARE(entries("emu"), (QStringList{"other.ini", "vx.ini"}));
}

void FileSaveTest::directoryIsNeitherReadNorWritten() {
    QVERIFY(dir_.mkpath("emu/vx.ini"));
    QVERIFY(writeBytes(path("emu/vx.ini/inside"), "keep\n"));

    EmulatorSettings read = settings_;
    QVERIFY(!readEmulatorIni(read, path("emu/vx.ini")));
    QVERIFY(!writeEmulatorIni(settings_, path("emu/vx.ini")));
    QCOMPARE(entries("emu/vx.ini"), QStringList{"inside"});
    QCOMPARE(readBytes(path("emu/vx.ini/inside")), QByteArray("keep\n"));
    QCOMPARE(entries("emu"), QStringList{"vx.ini"});
}

void FileSaveTest::permissionsOfTheFileAreKept() {
    QVERIFY(writeBytes(path("emu/vx.ini"), "sound\t\t\t0\n"));
    QVERIFY(::chmod(QFile::encodeName(path("emu/vx.ini")), 0640) == 0);
    QVERIFY(writeEmulatorIni(settings_, path("emu/vx.ini")));
    QCOMPARE(statOf(path("emu/vx.ini")).st_mode & 07777, mode_t(0640));

    // A new file gets what the user's umask allows, as any program's would.
    const mode_t savedMask = ::umask(027);
    const IoResult created = writeEmulatorIni(settings_, path("emu/new.ini"));
    ::umask(savedMask);
    QVERIFY(created);
    QCOMPARE(statOf(path("emu/new.ini")).st_mode & 07777, mode_t(0640));
}

// A save killed between its write and its rename leaves its new file behind;
// the next save in that folder removes it. A new file that a live save
// still holds (locked) is another launcher's save in progress and stays.
void FileSaveTest::killedSavesAreCleanedUpLiveOnesKept() {
    QVERIFY(writeBytes(path("emu/vx.ini"), "sound\t\t\t0\n"));
    QVERIFY(writeBytes(path("emu/.velk-save-killed01"), "half a save"));
    QVERIFY(writeBytes(path("emu/.velk-save-inuse001"), "a save in progress"));
    QVERIFY(writeBytes(path("emu/.velk-save-other"), "not one of ours"));
    const int held = ::open(QFile::encodeName(path("emu/.velk-save-inuse001")).constData(),
                            O_RDONLY | O_CLOEXEC);
    QVERIFY(held >= 0);
    QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);

    QVERIFY(writeEmulatorIni(settings_, path("emu/vx.ini")));
    ::close(held);

    QCOMPARE(readBytes(path("emu/vx.ini")), expected_);
    QCOMPARE(entries("emu"), (QStringList{".velk-save-inuse001", ".velk-save-other", "vx.ini"}));
}

// A user who takes the write permission away keeps the file as it is, even
// where the folder would let a new file replace it. Root may write anything:
// for root a file without any write bit counts.
void FileSaveTest::writeProtectedFileIsLeftAlone() {
    const QByteArray old = "sound\t\t\t0\n";
    QVERIFY(writeBytes(path("emu/vx.ini"), old));
    QVERIFY(::chmod(QFile::encodeName(path("emu/vx.ini")), 0444) == 0);
    const ino_t inode = statOf(path("emu/vx.ini")).st_ino;

    const IoResult result = writeEmulatorIni(settings_, path("emu/vx.ini"));
    QVERIFY(!result);
    QVERIFY(result.isWriteProtected());
    QCOMPARE(readBytes(path("emu/vx.ini")), old);
    QCOMPARE(statOf(path("emu/vx.ini")).st_ino, inode);
    QCOMPARE(entries("emu"), QStringList{"vx.ini"});
}

void FileSaveTest::saveOfTheSameBytesWritesNothing_data() {
    QTest::addColumn<QByteArray>("held");
    QTest::addColumn<bool>("untouched");
    QTest::newRow("the same bytes") << expected_ << true;
    QTest::newRow("one byte differs") << QByteArray(expected_).replace("new", "nEw") << false;
    QTest::newRow("blanks left after the end") << expected_ + "   " << false;
    QTest::newRow("one byte short") << expected_.left(expected_.size() - 1) << false;
}

// A save whose bytes the file holds already makes no new file, writes no
// byte and syncs nothing (the file's time stays in the past); any difference
// is written as ever.
void FileSaveTest::saveOfTheSameBytesWritesNothing() {
    QFETCH(QByteArray, held);
    QFETCH(bool, untouched);
    QVERIFY(writeBytes(path("emu/vx.ini"), held));
    const QByteArray name = QFile::encodeName(path("emu/vx.ini"));
    const struct timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
    QVERIFY(::utimensat(AT_FDCWD, name.constData(), past, 0) == 0);
    const ino_t inode = statOf(path("emu/vx.ini")).st_ino;

    QVERIFY(writeEmulatorIni(settings_, path("emu/vx.ini")));

    QCOMPARE(readBytes(path("emu/vx.ini")), expected_);
    const struct stat after = statOf(path("emu/vx.ini"));
    QCOMPARE(after.st_ino == inode && after.st_mtime == past[0].tv_sec, untouched);
    QCOMPARE(entries("emu"), QStringList{"vx.ini"});

    // Skipped or not, a file the user may not write is refused as before.
    QVERIFY(::chmod(name.constData(), 0444) == 0);
    const IoResult again = writeEmulatorIni(settings_, path("emu/vx.ini"));
    QVERIFY(!again);
    QVERIFY(again.isWriteProtected());
}

#ifdef __linux__
namespace {

// A POSIX ACL as Linux stores it: version 2, then (tag, permissions, id)
// entries. Another user may read; the mask (the group bits) allows rw.
QByteArray accessAcl(uint otherUser) {
    QByteArray acl;
    const auto put32 = [&acl](quint32 v) { acl.append(reinterpret_cast<const char*>(&v), 4); };
    const auto put16 = [&acl](quint16 v) { acl.append(reinterpret_cast<const char*>(&v), 2); };
    const auto entry = [&](quint16 tag, quint16 perm, quint32 id) {
        put16(tag);
        put16(perm);
        put32(id);
    };
    put32(2);
    entry(0x01, 6, quint32(-1)); // owner rw
    entry(0x02, 4, otherUser);   // that user r
    entry(0x04, 0, quint32(-1)); // group none
    entry(0x10, 6, quint32(-1)); // mask rw
    entry(0x20, 0, quint32(-1)); // others none
    return acl;
}

QByteArray attribute(const QString& file, const char* name) {
    char value[256];
    const ssize_t n = ::getxattr(QFile::encodeName(file).constData(), name, value, sizeof value);
    return n < 0 ? QByteArray() : QByteArray(value, int(n));
}

} // namespace
#endif

// An ACL and extended attributes stay with the file, and the group bits (the
// ACL's mask) do not widen what the owning group may do.
void FileSaveTest::aclAndAttributesAreKept() {
#ifndef __linux__
    QSKIP("sets attributes the way Linux takes them (macOS's calls have more arguments)");
#else
    QVERIFY(writeBytes(path("emu/vx.ini"), "sound\t\t\t0\n"));
    const QByteArray file = QFile::encodeName(path("emu/vx.ini"));
    const QByteArray acl = accessAcl(65534);
    if (::setxattr(file.constData(), "user.velk.note", "kept", 4, 0) != 0 ||
        ::setxattr(file.constData(), "system.posix_acl_access", acl.constData(), size_t(acl.size()),
                   0) != 0)
        QSKIP("this file system keeps no extended attributes or ACLs");
    const struct stat before = statOf(path("emu/vx.ini"));

    QVERIFY(writeEmulatorIni(settings_, path("emu/vx.ini")));

    QCOMPARE(readBytes(path("emu/vx.ini")), expected_);
    QCOMPARE(attribute(path("emu/vx.ini"), "user.velk.note"), QByteArray("kept"));
    QCOMPARE(attribute(path("emu/vx.ini"), "system.posix_acl_access"), acl);
    QCOMPARE(statOf(path("emu/vx.ini")).st_mode, before.st_mode);
    QCOMPARE(entries("emu"), QStringList{"vx.ini"});
#endif
}

void FileSaveTest::hugeFileIsNotReadWhole_data() {
    QTest::addColumn<bool>("hardLinked");
    QTest::newRow("one name: replaced") << false;
    QTest::newRow("hard-linked: refused") << true;
}

// A rewrite in place keeps the old bytes to put them back; a file far beyond
// any settings file is refused for it, with a reason, rather than read whole.
// A file that is replaced needs no such copy.
void FileSaveTest::hugeFileIsNotReadWhole() {
    QFETCH(bool, hardLinked);
    const QByteArray old = "sound\t\t\t0\n" + QByteArray(2 * 1024 * 1024, '#') + '\n';
    QVERIFY(writeBytes(path("emu/vx.ini"), old));
    if (hardLinked)
        QVERIFY(::link(QFile::encodeName(path("emu/vx.ini")),
                       QFile::encodeName(path("emu/other.ini"))) == 0);

    const IoResult result = writeEmulatorIni(settings_, path("emu/vx.ini"));
    QCOMPARE(result.ok(), !hardLinked);
    QCOMPARE(readBytes(path("emu/vx.ini")), hardLinked ? old : expected_);
    if (hardLinked)
        QCOMPARE(result.reason(), tooLargeReason());
}

void FileSaveTest::readerOfARewriteSeesOldOrNewValues_data() {
    QTest::addColumn<bool>("emptyPath"); // one file leaves EepromPath without a value
    QTest::newRow("every key valued in both") << false;
    QTest::newRow("a key only one file gives a value") << true;
}

// A reader that reads a hard-linked vx.ini while it is rewritten in place,
// over and over, growing and shrinking by hundreds of bytes, finds for each
// key the value one of the two files holds, never a line half of each.
void FileSaveTest::readerOfARewriteSeesOldOrNewValues() {
    QFETCH(bool, emptyPath);
    EmulatorSettings shorter = distinctSettings(0, "s");
    EmulatorSettings longer = distinctSettings(50, "L");
    const std::string longPath = "/media/" + std::string(300, 'p') + "/roms\n";
    longer.ROMpath.assign(longPath.c_str());
    longer.BootromPath.assign(("/b" + longPath).c_str());
    if (emptyPath)
        shorter.EepromPath.assign("");
    QVERIFY(writeEmulatorIni(shorter, path("emu/vx.ini")));
    QVERIFY(::link(QFile::encodeName(path("emu/vx.ini")),
                   QFile::encodeName(path("dotfiles/vx.ini"))) == 0);

    // What a reader starting from its own record reads from each file alone.
    const EmulatorSettings start = distinctSettings(90, "r");
    EmulatorSettings fromShorter = start;
    EmulatorSettings fromLonger = start;
    QVERIFY(writeEmulatorIni(shorter, path("shorter.ini")) &&
            readEmulatorIni(fromShorter, path("shorter.ini")));
    QVERIFY(writeEmulatorIni(longer, path("longer.ini")) &&
            readEmulatorIni(fromLonger, path("longer.ini")));

    std::atomic<bool> stop{false};
    std::atomic<int> rewrites{0};
    std::atomic<bool> writeFailed{false};
    std::thread writer([&] {
        while (!stop) {
            const EmulatorSettings& next = rewrites % 2 ? shorter : longer;
            if (!writeEmulatorIni(next, path("emu/vx.ini")))
                writeFailed = true;
            ++rewrites;
        }
    });
    int reads = 0;
    QString mixed;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (mixed.isEmpty() && std::chrono::steady_clock::now() < until) {
        EmulatorSettings read = start;
        if (!readEmulatorIni(read, path("emu/vx.ini"))) {
            mixed = QStringLiteral("a read failed");
            break;
        }
        ++reads;
        for (int i = 0; i < kSettingsKeyCount && mixed.isEmpty(); ++i) {
            const QByteArray value = settingsValue(read, i);
            if (value != settingsValue(fromShorter, i) && value != settingsValue(fromLonger, i))
                mixed = QStringLiteral("read %1: %2 = '%3'")
                            .arg(reads)
                            .arg(settingsKeys()[i].name, QString::fromLatin1(value));
        }
    }
    stop = true;
    writer.join();
    QVERIFY2(mixed.isEmpty(), qPrintable(mixed));
    QVERIFY(!writeFailed);
    QVERIFY2(rewrites > 100 && reads > 100,
             qPrintable(QStringLiteral("%1 rewrites, %2 reads").arg(rewrites).arg(reads)));
    QCOMPARE(int(statOf(path("emu/vx.ini")).st_nlink), 2);
}

QTEST_GUILESS_MAIN(FileSaveTest)
#include "file_save_test.moc"
