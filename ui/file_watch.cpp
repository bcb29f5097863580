// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/file_watch.h"

#include <QFileInfo>

namespace {

// A save is a few writes and a rename: once these have passed without
// another change, the file is read once for the whole burst.
constexpr int kChangeSettleMs = 50;
// A program that never stops writing is still followed, this often.
constexpr int kChangeLongestWaitMs = 300;

} // namespace

FileWatch::FileWatch(QObject* parent) : QObject(parent) {
    settle_.setSingleShot(true);
    settle_.setInterval(kChangeSettleMs);
    connect(&settle_, &QTimer::timeout, this, &FileWatch::changed);
    deadline_.setSingleShot(true);
    deadline_.setInterval(kChangeLongestWaitMs);
    connect(&deadline_, &QTimer::timeout, this, &FileWatch::changed);
    const auto onChange = [this] {
        settle_.start();
        if (!deadline_.isActive())
            deadline_.start();
    };
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, onChange);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, onChange);
}

void FileWatch::watch(const QStringList& given) {
    QStringList paths = given;
    paths.removeDuplicates();
    QStringList stale = watcher_.files() + watcher_.directories();
    for (const QString& path : paths)
        stale.removeAll(path);
    if (!stale.isEmpty())
        watcher_.removePaths(stale);
    QStringList missing;
    for (const QString& path : paths) {
        if (!watcher_.files().contains(path) && !watcher_.directories().contains(path) &&
            QFileInfo::exists(path))
            missing << path;
    }
    if (!missing.isEmpty())
        watcher_.addPaths(missing);
}

void FileWatch::settleAgain() {
    settle_.start();
}

void FileWatch::stop() {
    settle_.stop();
    deadline_.stop();
}
