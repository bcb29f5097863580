// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Watches files and folders on disk for the main window, and says when a
// burst of changes to them has settled (a save is a few writes and a
// rename), or every so often while one goes on.
class FileWatch : public QObject {
    Q_OBJECT

public:
    explicit FileWatch(QObject* parent = nullptr);

    // Watches these paths from now on, those that exist; the others no more.
    // A save replaces a file by a rename, which ends the watch of the old
    // one: the names are given again after each.
    void watch(const QStringList& paths);
    // Says changed once the next burst settles, as if a change had come now.
    void settleAgain();
    // No changed for what came so far.
    void stop();

signals:
    void changed();

private:
    QFileSystemWatcher watcher_;
    QTimer settle_;   // a burst of writes is taken in once
    QTimer deadline_; // and a long one every so often
};
