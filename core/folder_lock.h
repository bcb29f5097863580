// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/io_result.h"

#include <QString>

// One launcher at a time reads, merges and writes the settings of an emulator
// folder (vx.ini and its profiles): a second launcher or window that saved
// between another one's re-read and its last write would undo that one's
// change, and two rewrites in place at once would tear the file.
//
// The lock is on the folder itself, not on a file in it: it works where the
// folder may not be written, survives the saves that replace vx.ini with a
// new file, and leaves nothing behind (the system drops it when its holder
// ends, killed or not). It is exclusive between processes and re-entrant
// within one: a holder that takes it again for the same folder (a launch
// by name around its selection and GO!) just holds it longer.
//
// A lock held by another program is waited for at most waitMs, so a stuck
// holder stops this launch without hanging it. A file system that cannot
// lock at all (some network and FUSE ones) is used without the lock.
class FolderLock {
public:
    static constexpr int kDefaultWaitMs = 5000;

    explicit FolderLock(const QString& folder = QStringLiteral("."), int waitMs = kDefaultWaitMs);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Held, or nothing to hold on this file system.
    bool held() const { return result_.ok(); }
    // Why it is not held: the system's reason, or that another holds it.
    const IoResult& result() const { return result_; }
    // Another program held it for the whole wait.
    bool busy() const { return busy_; }
    // That program, where the platform can tell: its process id (0: unknown)
    // and its name (empty: unknown).
    qint64 holderPid() const { return holderPid_; }
    const QString& holderName() const { return holderName_; }
    // The folder as a user knows it: absolute, with the platform's separators.
    const QString& folder() const { return shown_; }
    // How long it was waited for.
    int waitMs() const { return waitMs_; }

private:
    void release();

    IoResult result_;
    bool busy_ = false;
    qint64 holderPid_ = 0;
    QString holderName_;
    QString shown_;
    int waitMs_ = 0;
    // The folder's identity on its file system, while this holder holds it.
    bool holding_ = false;
    quint64 device_ = 0;
    quint64 node_ = 0;
};
