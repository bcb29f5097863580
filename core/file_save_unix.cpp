#include "core/file_save.h"

#include <QRandomGenerator>
#include <QtGlobal>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Keeps errno across the clean-up calls that follow a failure.
class ErrnoKeeper {
public:
    ErrnoKeeper() : saved_(errno) {}
    ~ErrnoKeeper() { errno = saved_; }

private:
    int saved_;
};

bool writeAllAt(int fd, const char* data, qsizetype size, off_t offset) {
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size_t(size), offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        data += n;
        size -= n;
        offset += n;
    }
    return true;
}

bool readAllAt(int fd, char* data, qsizetype size, off_t offset) {
    while (size > 0) {
        const ssize_t n = ::pread(fd, data, size_t(size), offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO; // the file shrank under us
            return false;
        }
        data += n;
        size -= n;
        offset += n;
    }
    return true;
}

// Follows path while it is a symbolic link, to the file the link names (which
// need not exist yet). Gives up after as many links as the system follows.
bool resolveLinks(QByteArray& path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return true;
        QByteArray target(qMax<qsizetype>(st.st_size, PATH_MAX) + 1, Qt::Uninitialized);
        const ssize_t n = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (n < 0)
            return false;
        if (n >= target.size()) {
            errno = ENAMETOOLONG;
            return false;
        }
        target.truncate(n);
        // A relative target is taken from the link's own folder.
        const qsizetype slash = path.lastIndexOf('/');
        path = target.startsWith('/') || slash < 0 ? target : path.left(slash + 1) + target;
    }
    errno = ELOOP;
    return false;
}

// A new, empty file in the folder of path, under a name no one else uses.
int createBeside(const QByteArray& path, QByteArray& created) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray() : path.left(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Short and hidden: a long ROM name plus a suffix could pass the
        // longest name the system allows.
        created = folder + ".velk-save-";
        for (int i = 0; i < 8; ++i)
            created += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
        const int fd = ::open(created.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

enum class Replace { Done, Failed, Refused };

// Writes contents to a new file and renames it over target, so that target
// is at every moment either the old file or the whole new one. Refused when
// the new file cannot be made, or cannot keep the old one's owner.
Replace replaceWithNewFile(const QByteArray& target, const QByteArray& contents,
                           const struct stat* old) {
    QByteArray temp;
    const int fd = createBeside(target, temp);
    if (fd < 0)
        return Replace::Refused;

    Replace failure = Replace::Failed;
    bool ok = true;
    if (old) {
        if ((old->st_uid != ::geteuid() || old->st_gid != ::getegid()) &&
            ::fchown(fd, old->st_uid, old->st_gid) != 0) {
            failure = Replace::Refused;
            ok = false;
        }
        ok = ok && ::fchmod(fd, old->st_mode & 07777) == 0;
    }
    ok = ok && writeAllAt(fd, contents.constData(), contents.size(), 0) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temp.constData(), target.constData()) == 0)
        return Replace::Done;

    const ErrnoKeeper keep;
    ::unlink(temp.constData());
    return failure;
}

// Rewrites target where it stands. The part beyond the old end goes first: on
// a full disk or at a file size limit that is what fails, and cutting it off
// again leaves the old bytes untouched. The old bytes are then overwritten in
// their own blocks, which takes no new room; should that still fail, they are
// put back from memory.
bool rewriteInPlace(const QByteArray& target, const QByteArray& contents) {
    const int fd = ::open(target.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;

    bool ok = true;
    struct stat st {};
    ok = ::fstat(fd, &st) == 0;
    const qsizetype oldSize = ok ? qsizetype(st.st_size) : 0;
    const qsizetype overlap = qMin(oldSize, contents.size());
    QByteArray oldHead(overlap, Qt::Uninitialized);
    ok = ok && readAllAt(fd, oldHead.data(), overlap, 0);

    if (ok && contents.size() > oldSize &&
        !writeAllAt(fd, contents.constData() + oldSize, contents.size() - oldSize, oldSize)) {
        const ErrnoKeeper keep;
        (void)!::ftruncate(fd, oldSize);
        ok = false;
    } else if (ok && (!writeAllAt(fd, contents.constData(), overlap, 0) ||
                      (contents.size() < oldSize && ::ftruncate(fd, contents.size()) != 0))) {
        const ErrnoKeeper keep;
        writeAllAt(fd, oldHead.constData(), overlap, 0);
        (void)!::ftruncate(fd, oldSize);
        ok = false;
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    return ok;
}

} // namespace

bool saveFile(const FilePath& path, const QByteArray& contents) {
    QByteArray target = path.bytes();
    if (target.isEmpty()) {
        errno = ENOENT;
        return false;
    }
    if (!resolveLinks(target))
        return false;

    struct stat old {};
    if (::stat(target.constData(), &old) != 0)
        return errno == ENOENT && replaceWithNewFile(target, contents, nullptr) == Replace::Done;
    if (!S_ISREG(old.st_mode)) {
        errno = S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    // A file with further names keeps them: it is rewritten, not replaced.
    if (old.st_nlink == 1) {
        const Replace replaced = replaceWithNewFile(target, contents, &old);
        if (replaced != Replace::Refused)
            return replaced == Replace::Done;
    }
    return rewriteInPlace(target, contents);
}
