#include "core/folder_lock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QList>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The folders this process holds, with how many holders each has.
struct Held {
    quint64 device;
    quint64 node;
    int fd;
    int count;
};

QList<Held>& heldFolders() {
    static QList<Held> held;
    return held;
}

// The file system cannot lock: nothing to wait for, nothing to exclude. Some
// network and FUSE file systems answer every flock with EIO; refusing there
// would stop every launch for good.
bool cannotLock(int error) {
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL ||
           error == EIO;
}

// Linux lists every lock in /proc/locks with the pid of its taker:
// "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF". Other systems cannot tell.
qint64 lockHolder(const struct stat& st) {
#ifdef __linux__
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    const QByteArray id = QByteArray::number(major(st.st_dev), 16).rightJustified(2, '0') + ':' +
                          QByteArray::number(minor(st.st_dev), 16).rightJustified(2, '0') + ':' +
                          QByteArray::number(quint64(st.st_ino));
    for (const QByteArray& line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // A waiting lock is listed too, after "->": only the taken one counts.
        if (fields.size() >= 6 && fields[1] == "FLOCK" && fields[5] == id)
            return fields[4].toLongLong();
    }
#else
    Q_UNUSED(st);
#endif
    return 0;
}

QString processName(qint64 pid) {
#ifdef __linux__
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (pid > 0 && comm.open(QIODevice::ReadOnly))
        return QString::fromLocal8Bit(comm.readAll().trimmed());
#else
    Q_UNUSED(pid);
#endif
    return QString();
}

} // namespace

FolderLock::FolderLock(const QString& folder, int waitMs)
    : shown_(QDir::toNativeSeparators(QDir(folder).absolutePath())), waitMs_(waitMs) {
    const int fd = ::open(QFile::encodeName(folder).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
    // A folder that cannot be opened holds no file that a save could write:
    // the save then fails with its own reason.
    if (fd < 0)
        return;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        result_ = IoResult::fromErrno(errno);
        ::close(fd);
        return;
    }
    device_ = quint64(st.st_dev);
    node_ = quint64(st.st_ino);
    QList<Held>& held = heldFolders();
    for (Held& h : held) {
        if (h.device == device_ && h.node == node_) {
            ++h.count;
            holding_ = true;
            ::close(fd);
            return;
        }
    }

    // Polled rather than blocked on, so that the wait has an end.
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            break;
        const int error = errno;
        if (error == EINTR)
            continue;
        if (cannotLock(error)) {
            ::close(fd);
            return;
        }
        if (error != EWOULDBLOCK) {
            result_ = IoResult::fromErrno(error);
            ::close(fd);
            return;
        }
        if (deadline.hasExpired()) {
            busy_ = true;
            holderPid_ = lockHolder(st);
            holderName_ = processName(holderPid_);
            result_ = IoResult::failure(QStringLiteral("it is in use by another program"));
            ::close(fd);
            return;
        }
        QThread::msleep(20);
    }
    held.append(Held{device_, node_, fd, 1});
    holding_ = true;
}

FolderLock::~FolderLock() {
    release();
}

void FolderLock::release() {
    if (!holding_)
        return;
    holding_ = false;
    QList<Held>& held = heldFolders();
    for (qsizetype i = 0; i < held.size(); ++i) {
        if (held[i].device != device_ || held[i].node != node_)
            continue;
        if (--held[i].count == 0) {
            ::close(held[i].fd); // drops the lock
            held.removeAt(i);
        }
        return;
    }
}
