#include "core/emulator_ini.h"

#include "core_test_files.h"
#include "platform_files.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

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
    void hardLinkedFileIsRewrittenForEveryName();
    void failedRewriteInPlaceKeepsOldFile_data();
    void failedRewriteInPlaceKeepsOldFile();
    void directoryIsNeitherReadNorWritten();
    void permissionsOfTheFileAreKept();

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
    fillDistinct(settings_, "new");
    QCOMPARE(writeEmulatorIni(settings_, path("expected.ini")), 1);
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

    QCOMPARE(writeEmulatorIni(settings_, path("emu/vx.ini")), 1);

    QVERIFY(isSymbolicLink(path("emu/vx.ini")));
    QCOMPARE(linkTarget(path("emu/vx.ini")), linkBytes);
    QCOMPARE(readBytes(path(target)), expected_);
    QCOMPARE(entries("emu"), emuBefore);
    QCOMPARE(entries("dotfiles"), QStringList{"vx.ini"});

    EmulatorSettings read;
    QCOMPARE(readEmulatorIni(read, path("emu/vx.ini")), 1);
    QCOMPARE(QByteArray(read.width.c_str()), QByteArray(settings_.width.c_str()));
}

// A hard-linked vx.ini stays one file under both names, as with an editor
// that rewrites such a file instead of replacing it.
void FileSaveTest::hardLinkedFileIsRewrittenForEveryName() {
    const QByteArray old = "; kept by hand\n" + QByteArray(3000, '#') + "\nsound\t\t\t0\n";
    QVERIFY(writeBytes(path("emu/vx.ini"), old));
    QVERIFY(::link(QFile::encodeName(path("emu/vx.ini")),
                   QFile::encodeName(path("dotfiles/vx.ini"))) == 0);
    const ino_t inode = statOf(path("emu/vx.ini")).st_ino;

    QCOMPARE(writeEmulatorIni(settings_, path("emu/vx.ini")), 1);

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

    int result = -1;
    if (!withFileSizeLimit(64, [&] { result = writeEmulatorIni(settings_, path("emu/vx.ini")); }))
        QSKIP("no per-process file size limit on this platform");
    QCOMPARE(result, 0);
    QCOMPARE(readBytes(path("emu/vx.ini")), old);
    QCOMPARE(readBytes(path("emu/other.ini")), old);
    QCOMPARE(entries("emu"), (QStringList{"other.ini", "vx.ini"}));
}

void FileSaveTest::directoryIsNeitherReadNorWritten() {
    QVERIFY(dir_.mkpath("emu/vx.ini"));
    QVERIFY(writeBytes(path("emu/vx.ini/inside"), "keep\n"));

    EmulatorSettings read = settings_;
    QCOMPARE(readEmulatorIni(read, path("emu/vx.ini")), 0);
    QCOMPARE(writeEmulatorIni(settings_, path("emu/vx.ini")), 0);
    QCOMPARE(entries("emu/vx.ini"), QStringList{"inside"});
    QCOMPARE(readBytes(path("emu/vx.ini/inside")), QByteArray("keep\n"));
    QCOMPARE(entries("emu"), QStringList{"vx.ini"});
}

void FileSaveTest::permissionsOfTheFileAreKept() {
    QVERIFY(writeBytes(path("emu/vx.ini"), "sound\t\t\t0\n"));
    QVERIFY(::chmod(QFile::encodeName(path("emu/vx.ini")), 0640) == 0);
    QCOMPARE(writeEmulatorIni(settings_, path("emu/vx.ini")), 1);
    QCOMPARE(statOf(path("emu/vx.ini")).st_mode & 07777, mode_t(0640));

    // A new file gets what the user's umask allows, as any program's would.
    const mode_t savedMask = ::umask(027);
    const int created = writeEmulatorIni(settings_, path("emu/new.ini"));
    ::umask(savedMask);
    QCOMPARE(created, 1);
    QCOMPARE(statOf(path("emu/new.ini")).st_mode & 07777, mode_t(0640));
}

QTEST_GUILESS_MAIN(FileSaveTest)
#include "file_save_test.moc"
