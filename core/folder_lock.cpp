// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/folder_lock.h"

#include "core/folder_lock_platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QList>

namespace {

// The folders this process holds, with how many holders each has.
struct Held {
    quint64 device;
    quint64 node;
    LockHandle handle;
    int count;
};

QList<Held>& heldFolders() {
    static QList<Held> held;
    return held;
}

} // namespace

FolderLock::FolderLock(const QString& folder, int waitMs)
    : shown_(QDir::toNativeSeparators(QDir(folder).absolutePath())), waitMs_(waitMs) {
    const OpenedFolder opened = openFolderToLock(folder);
    // The result may still be ok here: held() then answers true although holding_ stays false, and
    // release() has nothing to drop.
    if (!opened.opened) {
        result_ = opened.result;
        return;
    }
    device_ = opened.device;
    node_ = opened.node;
    QList<Held>& held = heldFolders();
    // Our own entries are searched before the system is asked: a second handle's lock conflicts
    // with the first even within one process, so a nested holder would wait for itself until the
    // deadline.
    for (Held& h : held) {
        if (h.device == device_ && h.node == node_) {
            ++h.count;
            holding_ = true;
            // Closes only the handle just opened; the lock stays with the one kept in the entry.
            closeLockHandle(opened.handle);
            return;
        }
    }

    const TakenLock taken = takeFolderLock(opened, QDeadlineTimer(waitMs));
    switch (taken.outcome) {
    case TakenLock::Outcome::Held:
        held.append(Held{device_, node_, taken.handle, 1});
        holding_ = true;
        break;
    // result_ stays ok, so held() is true with no entry in the list.
    case TakenLock::Outcome::Unlockable:
        break;
    case TakenLock::Outcome::Failed:
        result_ = taken.result;
        break;
    case TakenLock::Outcome::Busy:
        busy_ = true;
        holderPid_ = taken.holderPid;
        holderName_ = taken.holderName;
        result_ = IoResult::failure(
            QCoreApplication::translate("Messages", "it is in use by another program"));
        break;
    }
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
        // The handle belongs to the entry, not to the holder that took it, so holders may end in
        // any order: with two, the first release leaves 1 and the lock stays, the second reaches 0
        // and drops it.
        if (--held[i].count == 0) {
            closeLockHandle(held[i].handle); // drops the lock
            held.removeAt(i);
        }
        return;
    }
}
