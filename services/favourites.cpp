// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/favourites.h"
#include "services/messages.h"

#include "core/file_open.h"
#include "core/file_save.h"
#include "core/folder_lock.h"
#include "core/line_escape.h"
#include "services/play_history.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// A thousand favourites take a few dozen kilobytes: a file far larger is
// none of ours and is not read whole.
constexpr qint64 kLongestFavourites = 16 * 1024 * 1024;
// Saves take milliseconds: a long wait for the folder's lock means a stuck holder.
constexpr int kLockWaitMs = 30000;

IoResult readGames(const QByteArray& path, QSet<QByteArray>& games) {
    QFile file;
    if (IoResult opened = openForReading(file, path); !opened)
        return opened;
    if (file.size() > kLongestFavourites)
        return IoResult::failure(favouritesTooLargeText());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return IoResult::failure(file.errorString());
    qsizetype from = 0;
    while (from < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', from);
        if (end < 0)
            end = bytes.size();
        QByteArrayView line = QByteArrayView(bytes).sliced(from, end - from);
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.isEmpty())
            games.insert(unescapedFromLine(line));
        from = end + 1;
    }
    return {};
}

} // namespace

QByteArray favouritesPath(const QByteArray& settingsFolder) {
    QByteArray path = settingsFolder;
    if (!path.isEmpty() && !path.endsWith('/') && !path.endsWith(QDir::separator().toLatin1()))
        path += QDir::separator().toLatin1();
    return path + "favourites";
}

Favourites readFavourites(const QByteArray& settingsFolder) {
    Favourites favourites;
    favourites.read = readGames(favouritesPath(settingsFolder), favourites.games);
    return favourites;
}

IoResult setFavourite(const QByteArray& settingsFolder, const QByteArray& game, bool on) {
    const QString folder = QFile::decodeName(settingsFolder);
    // The lock of the emulator folder, which every launch there holds over
    // its reads and saves.
    const FolderLock lock(QFileInfo(folder).absolutePath(), kLockWaitMs);
    if (!lock.held())
        return lock.result();
    const QByteArray path = favouritesPath(settingsFolder);
    QSet<QByteArray> games;
    if (IoResult read = readGames(path, games); !read && !read.isMissing())
        return read;
    if (games.contains(game) == on)
        return {};
    if (on)
        games.insert(game);
    else
        games.remove(game);
    QList<QByteArray> sorted(games.begin(), games.end());
    std::sort(sorted.begin(), sorted.end());
    QByteArray text;
    for (const QByteArray& name : std::as_const(sorted))
        text += escapedInLine(name) + '\n';
    if (IoResult made = makeSettingsFolder(settingsFolder); !made)
        return made;
    return saveFile(path, text, Links::Refuse);
}
