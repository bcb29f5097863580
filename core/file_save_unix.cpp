// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/file_save.h"

#include "core/file_save_platform.h"
#include "core/system_handle.h"

#include <QFile>
#include <QList>
#include <QtGlobal>

#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__linux__) || defined(__APPLE__)
#include <QCoreApplication>
#include <sys/xattr.h>
#endif

namespace {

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

bool writeAll(int fd, const QByteArray& data) {
    return writeAllAt(fd, data.constData(), data.size(), 0);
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

// Whether the folder's group holds the user alone: a group of the user's
// own name with no further members, as systems that give each user a group
// of their own make it (where folders are group-writable by default).
bool isOwnGroup(gid_t gid) {
    if (gid != ::getegid())
        return false;
    const struct passwd* user = ::getpwuid(::geteuid());
    const QByteArray name = user && user->pw_name ? QByteArray(user->pw_name) : QByteArray();
    const struct group* group = ::getgrgid(gid);
    if (name.isEmpty() || !group || !group->gr_name || name != group->gr_name)
        return false;
    for (char** member = group->gr_mem; member && *member; ++member) {
        if (name != *member)
            return false;
    }
    return true;
}

// Whether a save may follow the symbolic link at path: one that another user
// made, or could put in its place, would let them aim the save at any file
// this user may write (a profile link to their .bashrc, in a shared emulator
// folder). So, as the kernel's protected_symlinks rule does in sticky
// folders, only a link of the user's own (or root's) is followed, and only
// in a folder no one else may change: the user's or root's, written by them
// alone, or sticky, where no one else may replace the user's link.
bool isTrustedLink(const QByteArray& path, const struct stat& link) {
    const uid_t me = ::geteuid();
    if (link.st_uid != me && link.st_uid != 0)
        return false;
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : path.left(slash + 1);
    struct stat st {};
    if (::stat(folder.constData(), &st) != 0)
        return false;
    if (st.st_uid != me && st.st_uid != 0)
        return false;
    if (st.st_mode & S_ISVTX)
        return true;
    return !(st.st_mode & S_IWOTH) && (!(st.st_mode & S_IWGRP) || isOwnGroup(st.st_gid));
}

// The reason a link is not followed.
QString untrustedLinkReason(const QByteArray& link) {
    if (link.isEmpty())
        return QCoreApplication::translate("Messages",
                                           "it is a symbolic link that another user made or could "
                                           "replace, so it is not followed");
    return QCoreApplication::translate("Messages",
                                       "'%1' is a symbolic link that another user made or could "
                                       "replace, so it is not followed")
        .arg(QFile::decodeName(link));
}

// Refuses a path that leads through a folder that is a symbolic link another
// user made or could replace (VELKcfg as a link in a shared emulator folder):
// following it would let them aim the save, and the launch record beside it,
// at a folder of this user's. The same rule as for a link at the file's own
// name, for each folder on the way.
IoResult folderLinksOnTheWay(const QByteArray& path) {
    for (qsizetype slash = path.indexOf('/'); slash >= 0; slash = path.indexOf('/', slash + 1)) {
        // "/" itself, and the empty part of "a//b", name no link.
        if (slash == 0 || path[slash - 1] == '/')
            continue;
        const QByteArray folder = path.left(slash);
        struct stat st {};
        if (::lstat(folder.constData(), &st) != 0)
            return {}; // the save itself tells what is missing
        if (S_ISLNK(st.st_mode) && !isTrustedLink(folder, st))
            return IoResult::failure(untrustedLinkReason(folder));
    }
    return {};
}

// Follows path while it is a symbolic link, to the file the link names (which
// need not exist yet), where each link on the way may be followed; never
// when follow says no. Gives up after as many links as the system follows.
IoResult resolveLinks(QByteArray& path, bool follow) {
    for (int hops = 0; hops < 40; ++hops) {
        if (IoResult folders = folderLinksOnTheWay(path); !folders)
            return folders;
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return {};
        if (!follow)
            return IoResult::failure(
                QCoreApplication::translate("Messages", "it is a symbolic link, which the launcher "
                                                        "does not follow for its own files"));
        if (!isTrustedLink(path, st))
            return IoResult::failure(untrustedLinkReason(QByteArray()));
        QByteArray target(qMax<qsizetype>(st.st_size, PATH_MAX) + 1, Qt::Uninitialized);
        const ssize_t n = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (n < 0)
            return IoResult::fromErrno(errno);
        if (n >= target.size())
            return IoResult::fromErrno(ENAMETOOLONG);
        target.truncate(n);
        // A relative target is taken from the link's own folder.
        const qsizetype slash = path.lastIndexOf('/');
        path = target.startsWith('/') || slash < 0 ? target : path.left(slash + 1) + target;
    }
    return IoResult::fromErrno(ELOOP);
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Makes a rename in folder durable: without this a power cut may bring back
// the old name's contents. A failure changes nothing that the save can mend
// (the new file is in place and its bytes are on disk), so it is not reported.
void syncFolder(QByteArray folder) {
    if (folder.size() > 1 && folder.endsWith('/'))
        folder.chop(1);
    const SystemHandle fd(
        ::open(folder.isEmpty() ? "." : folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid())
        (void)::fsync(fd.get());
}

// Takes the file's own lock for a rewrite in place, waiting up to 5 seconds
// for another holder; false when it still holds it then. The folder's lock
// keeps out the launchers of that folder only, but a file with further names
// (one vx.ini hard-linked into two emulator folders) may be rewritten from
// another folder at the same time, and two rewrites in place would mix.
// Where the file system cannot lock, the rewrite goes on unlocked, as the
// folder's lock does.
bool lockForRewrite(int fd) {
    for (int waited = 0;; waited += 10) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return true;
        if (waited >= 5000)
            return false;
        ::usleep(10 * 1000);
    }
}

// Whether the user may not write the file at all. Root may write anything, so
// for root a file without any write permission counts as write-protected.
// Anything but a plain refusal (a read-only file system) is no answer here:
// the save itself then fails with that reason.
bool isWriteProtected(const QByteArray& target, mode_t mode) {
    if (::geteuid() == 0)
        return (mode & 0222) == 0;
    return ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0 &&
           (errno == EACCES || errno == EPERM);
}

// Whether the file carries extended attributes (a POSIX ACL among them) that
// a new file would lose: such a file is rewritten in place. The system's own
// security labels, which every new file gets anew, do not count.
bool hasOwnAttributes(const QByteArray& target) {
#if defined(__linux__) || defined(__APPLE__)
#ifdef __APPLE__
    const ssize_t size = ::listxattr(target.constData(), nullptr, 0, 0);
#else
    const ssize_t size = ::listxattr(target.constData(), nullptr, 0);
#endif
    if (size <= 0)
        return false;
    QByteArray names(size, '\0');
#ifdef __APPLE__
    const ssize_t got = ::listxattr(target.constData(), names.data(), size_t(size), 0);
#else
    const ssize_t got = ::listxattr(target.constData(), names.data(), size_t(size));
#endif
    if (got < 0)
        return true; // grown meanwhile: it has some
    for (const QByteArray& name : names.left(got).split('\0')) {
        if (!name.isEmpty() && !name.startsWith("security."))
            return true;
    }
    return false;
#else
    Q_UNUSED(target);
    return false;
#endif
}

} // namespace

// Refused when the new file cannot be made, cannot keep the old one's owner,
// or cannot take the old one's place (a file mounted over, as containers do,
// refuses the rename).
Replaced replaceWithNewFile(const SaveTarget& found, const QByteArray& contents) {
    const QByteArray& target = found.name;
    const bool old = found.kind != SaveTarget::Kind::Missing;
    QByteArray temp;
    SystemHandle fd;
    if (const long error = createBeside(target, temp, fd))
        return {Replace::Refused, error};

    Replace failure = Replace::Failed;
    bool ok = true;
    if (old) {
        if ((uid_t(found.owner) != ::geteuid() || gid_t(found.group) != ::getegid()) &&
            ::fchown(fd.get(), uid_t(found.owner), gid_t(found.group)) != 0) {
            failure = Replace::Refused;
            ok = false;
        }
        ok = ok && ::fchmod(fd.get(), mode_t(found.mode & 07777)) == 0;
    }
    ok = ok && writeAll(fd.get(), contents) && ::fsync(fd.get()) == 0;
    if (ok && ::rename(temp.constData(), target.constData()) == 0) {
        fd.reset(); // the bytes are on disk and in place: nothing left to fail
        syncFolder(folderOf(target));
        return {Replace::Done};
    }
    // Where an old file stands, the rewrite in place is tried for any
    // refused rename.
    if (ok && old)
        failure = Replace::Refused;
    const int error = errno;
    ::unlink(temp.constData());
    return {failure, error};
}

// Opened without following a FIFO's wait or taking a terminal, and under the
// file's own lock.
IoResult rewriteInPlace(const SaveTarget& found, const QByteArray& contents) {
    const QByteArray& target = found.name;
    // Its links are resolved already: one put in its place since is not followed.
    const SystemHandle fd(
        ::open(target.constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW));
    if (!fd.valid())
        return IoResult::fromErrno(errno);
    // Before its size is taken: another rewrite may change it meanwhile.
    if (!lockForRewrite(fd.get()))
        return IoResult::failure(
            QCoreApplication::translate("Messages", "it is in use by another program"));
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return IoResult::fromErrno(errno);
    if (!S_ISREG(st.st_mode))
        return IoResult::failure(notRegularFileReason());
    // Closed on return: after a good sync a failing close can take nothing back.
    return rewriteOpenFile(fd.get(), qint64(st.st_size), contents);
}

QByteArray folderOf(const QByteArray& name) {
    const qsizetype slash = name.lastIndexOf('/');
    return slash < 0 ? QByteArray() : name.left(slash + 1);
}

QByteArray saveNameOf(const QByteArray& ascii) {
    return ascii;
}

QList<QByteArray> namesStartingWith(const QByteArray& folder, const QByteArray& prefix) {
    QList<QByteArray> names;
    DIR* dir = ::opendir(folder.isEmpty() ? "." : folder.constData());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strncmp(entry->d_name, prefix.constData(), size_t(prefix.size())) == 0)
            names.append(QByteArray(entry->d_name));
    }
    ::closedir(dir);
    return names;
}

// A save holds an exclusive lock on its new file from creation to rename, and
// the kernel drops the lock when the process dies. So a new file of ours that
// can be locked belongs to a save that was killed before its rename; one
// still being written by another launcher cannot be locked and is kept.
void removeIfKilledSave(const QByteArray& name) {
    const SystemHandle fd(::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (!fd.valid())
        return;
    struct stat held {};
    struct stat named {};
    // Removed only while locked, and only while the name is still that file.
    if (::fstat(fd.get(), &held) == 0 && S_ISREG(held.st_mode) &&
        ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0 && ::lstat(name.constData(), &named) == 0 &&
        sameFile(held, named))
        ::unlink(name.constData());
}

// Locked for as long as it is open (see removeIfKilledSave).
Created createSaveFile(const QByteArray& name, SystemHandle& file, long& error) {
    SystemHandle fd(::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd.valid()) {
        error = errno;
        return errno == EEXIST ? Created::Taken : Created::Failed;
    }
    // Another launcher's clean-up may have locked the file between its
    // creation and our lock, to remove it: then it is no longer ours, and
    // another name is tried. Any other failure means the file system cannot
    // lock (ENOLCK, EOPNOTSUPP, or EIO on some network and FUSE file systems):
    // the file stays unlocked, which keeps it safe from every clean-up.
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return Created::Taken;
    // Locked or unlockable, the name is still ours unless it now names
    // another file; ours is removed on any failure, never left behind.
    struct stat held {};
    struct stat named {};
    if (::fstat(fd.get(), &held) != 0) {
        error = errno;
        ::unlink(name.constData());
        return Created::Failed;
    }
    if (::lstat(name.constData(), &named) == 0) {
        if (!sameFile(held, named))
            return Created::Taken;
        file = std::move(fd);
        return Created::Made;
    }
    if (errno == ENOENT)
        return Created::Taken;
    // Made by us a moment ago: not left behind for want of a look at it.
    error = errno;
    ::unlink(name.constData());
    return Created::Failed;
}

long nameTakenError() {
    return EEXIST;
}

QByteArray platformText(const QByteArray& contents) {
    return contents;
}

IoResult findSaveTarget(const FilePath& path, Links links, SaveTarget& target) {
    target.name = path.bytes();
    if (target.name.isEmpty())
        return IoResult::fromErrno(ENOENT);
    if (IoResult resolved = resolveLinks(target.name, links == Links::FollowTrusted); !resolved)
        return resolved;
    struct stat st {};
    if (::stat(target.name.constData(), &st) != 0)
        return errno == ENOENT ? IoResult() : IoResult::fromErrno(errno);
    target.kind = S_ISDIR(st.st_mode)   ? SaveTarget::Kind::Directory
                  : S_ISREG(st.st_mode) ? SaveTarget::Kind::Regular
                                        : SaveTarget::Kind::Other;
    target.size = qint64(st.st_size);
    target.names = qint64(st.st_nlink);
    target.owner = quint32(st.st_uid);
    target.group = quint32(st.st_gid);
    target.mode = quint32(st.st_mode);
    target.device = quint64(st.st_dev);
    target.node = quint64(st.st_ino);
    return {};
}

IoResult writeProtection(const SaveTarget& target) {
    return isWriteProtected(target.name, mode_t(target.mode)) ? IoResult::writeProtected()
                                                              : IoResult();
}

bool readSaveTarget(const SaveTarget& target, qsizetype max, QByteArray& held) {
    const SystemHandle fd(
        ::open(target.name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.valid())
        return false;
    struct stat opened {};
    if (::fstat(fd.get(), &opened) != 0 || quint64(opened.st_dev) != target.device ||
        quint64(opened.st_ino) != target.node || !S_ISREG(opened.st_mode) ||
        qint64(opened.st_size) != target.size)
        return false;
    held.resize(max);
    qsizetype got = 0;
    while (got < held.size()) {
        const ssize_t n = ::read(fd.get(), held.data() + got, size_t(held.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    held.truncate(got);
    return true;
}

bool mayReplace(const SaveTarget& target) {
    return target.names == 1 && !hasOwnAttributes(target.name);
}

bool saveReadAt(SaveHandle file, char* data, qsizetype size, qint64 offset) {
    return readAllAt(int(file), data, size, off_t(offset));
}

bool saveWriteAt(SaveHandle file, const char* data, qsizetype size, qint64 offset) {
    return writeAllAt(int(file), data, size, off_t(offset));
}

bool saveTruncate(SaveHandle file, qint64 size) {
    return ::ftruncate(int(file), off_t(size)) == 0;
}

bool saveSync(SaveHandle file) {
    return ::fsync(int(file)) == 0;
}

bool saveReserve(SaveHandle file, qint64 size, qint64 oldSize) {
    const int fd = int(file);
#if defined(__linux__)
    Q_UNUSED(oldSize);
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(qMax<qint64>(size, 1))) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS)
        return false;
#elif defined(__APPLE__)
    // macOS reserves from the file's physical end: only the growth needs room.
    if (size > oldSize) {
        fstore_t store{};
        store.fst_flags = F_ALLOCATEALL;
        store.fst_posmode = F_PEOFPOSMODE;
        store.fst_offset = 0;
        store.fst_length = off_t(size - oldSize);
        if (::fcntl(fd, F_PREALLOCATE, &store) == -1 && errno == ENOSPC)
            return false;
    }
#else
    Q_UNUSED(fd);
    Q_UNUSED(size);
    Q_UNUSED(oldSize);
#endif
    return true;
}

long lastSaveError() {
    return errno ? errno : EIO;
}

IoResult saveFailure(long error, IoResult::Left left) {
    return IoResult::fromErrno(int(error), left);
}

IoResult checkFolderLinks(const FilePath& path) {
    return folderLinksOnTheWay(path.bytes());
}

IoResult makeFolders(const FilePath& folder) {
    const QByteArray dir = folder.bytes();
    if (dir.isEmpty())
        return IoResult::fromErrno(ENOENT);
    for (qsizetype slash = dir.indexOf('/', 1);; slash = dir.indexOf('/', slash + 1)) {
        const QByteArray part = slash < 0 ? dir : dir.left(slash);
        if (!part.isEmpty() && ::mkdir(part.constData(), 0777) != 0 && errno != EEXIST)
            return IoResult::fromErrno(errno);
        if (slash < 0)
            break;
    }
    struct stat st {};
    if (::stat(dir.constData(), &st) != 0)
        return IoResult::fromErrno(errno);
    return S_ISDIR(st.st_mode) ? IoResult() : IoResult::fromErrno(ENOTDIR);
}
