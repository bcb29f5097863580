// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/io_result.h"

#include <QDeadlineTimer>
#include <QString>
#include <QtGlobal>

// The system's side of FolderLock (folder_lock_unix.cpp, folder_lock_win.cpp),
// not for callers: folder_lock.cpp keeps which folders this process holds and
// how often, and these take and drop the system's lock.

// What holds a lock open: a descriptor on Linux and macOS, a HANDLE on
// Windows.
using LockHandle = qintptr;
constexpr LockHandle kNoLockHandle = -1;

struct OpenedFolder {
    // false: the folder cannot be opened (result ok: it holds no file a save
    // could write, and the save fails with its own reason) or cannot be told
    // apart from others (result says why).
    bool opened = false;
    IoResult result;
    // Its identity on its file system: every path to it gives the same.
    quint64 device = 0;
    quint64 node = 0;
    // What takeFolderLock goes on with; closeLockHandle drops it.
    LockHandle handle = kNoLockHandle;
};

OpenedFolder openFolderToLock(const QString& folder);

struct TakenLock {
    enum class Outcome {
        Held,       // handle holds the lock until closeLockHandle
        Unlockable, // the file system cannot lock at all
        Failed,     // result says why
        Busy,       // another program held it until the deadline
    };
    Outcome outcome = Outcome::Failed;
    LockHandle handle = kNoLockHandle;
    IoResult result;
    // Busy: that program, where the system can tell (0 and empty: unknown).
    qint64 holderPid = 0;
    QString holderName;
};

// Takes the system's lock on an opened folder, polling until deadline; takes
// over folder.handle (closed unless the lock is held through it).
TakenLock takeFolderLock(const OpenedFolder& folder, const QDeadlineTimer& deadline);

// Closes a handle (kNoLockHandle: nothing), dropping any lock it holds.
void closeLockHandle(LockHandle handle);
