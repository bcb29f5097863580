// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/folder_lock_platform.h"

#include "core/system_handle.h"

#include <QFile>
#include <QList>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/sysmacros.h> // major, minor
#endif

// flock on the folder's own descriptor: no lock file, so a read-only folder
// locks as well, and the lock goes with the descriptor.

namespace {

// The file system cannot lock: nothing to wait for, nothing to exclude. Some
// network and FUSE file systems answer every flock with EIO; refusing there
// would stop every launch for good.
bool cannotLock(int error) {
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL ||
           error == EIO;
}

// Linux lists every lock in /proc/locks with the pid of its taker:
// "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF". Other systems cannot tell.
qint64 lockHolder(quint64 device, quint64 node) {
#ifdef __linux__
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    const dev_t dev = dev_t(device);
    const QByteArray id = QByteArray::number(major(dev), 16).rightJustified(2, '0') + ':' +
                          QByteArray::number(minor(dev), 16).rightJustified(2, '0') + ':' +
                          QByteArray::number(node);
    for (const QByteArray& line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // A waiting lock is listed too, after "->": only the taken one counts.
        if (fields.size() >= 6 && fields[1] == "FLOCK" && fields[5] == id)
            return fields[4].toLongLong();
    }
#else
    Q_UNUSED(device);
    Q_UNUSED(node);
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

OpenedFolder openFolderToLock(const QString& folder) {
    OpenedFolder opened;
    SystemHandle fd(::open(QFile::encodeName(folder).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY));
    if (!fd.valid())
        return opened;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        opened.result = IoResult::fromErrno(errno);
        return opened;
    }
    opened.opened = true;
    opened.device = quint64(st.st_dev);
    opened.node = quint64(st.st_ino);
    opened.handle = fd.release();
    return opened;
}

TakenLock takeFolderLock(const OpenedFolder& folder, const QDeadlineTimer& deadline) {
    SystemHandle fd(int(folder.handle));
    TakenLock taken;
    // Polled rather than blocked on, so that the wait has an end.
    unsigned long pause = 1;
    for (;;) {
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
            taken.outcome = TakenLock::Outcome::Held;
            taken.handle = fd.release();
            return taken;
        }
        const int error = errno;
        if (error == EINTR)
            continue;
        if (cannotLock(error)) {
            taken.outcome = TakenLock::Outcome::Unlockable;
            break;
        }
        if (error != EWOULDBLOCK) {
            taken.result = IoResult::fromErrno(error);
            break;
        }
        if (deadline.hasExpired()) {
            taken.outcome = TakenLock::Outcome::Busy;
            taken.holderPid = lockHolder(folder.device, folder.node);
            taken.holderName = processName(taken.holderPid);
            break;
        }
        // Short at first: most holders let go within milliseconds.
        QThread::msleep(pause);
        pause = std::min(pause * 2, 20UL);
    }
    return taken;
}

void closeLockHandle(LockHandle handle) {
    SystemHandle(int(handle)).reset();
}
