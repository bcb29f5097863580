// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/folder_path.h"

#include "core/file_name.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

// Names are UTF-16 here, held as UTF-8: text keeps every one of them.

QByteArray currentFolderBytes() {
    return fileNameBytes(QDir::toNativeSeparators(QDir::currentPath()));
}

// The checks run from the most specific cause to the least, because setCurrent() tells only
// success or failure. Once the folder is known to exist and to be a folder, a refusal is reported
// as EACCES, whatever its real cause.
IoResult enterFolder(const QByteArray& folder) {
    const QFileInfo info(fileNameText(folder));
    if (!info.exists())
        return IoResult::fromErrno(ENOENT);
    if (!info.isDir())
        return IoResult::fromErrno(ENOTDIR);
    return QDir::setCurrent(info.filePath()) ? IoResult() : IoResult::fromErrno(EACCES);
}

bool isFolderAt(const QByteArray& path) {
    return !path.isEmpty() && QFileInfo(fileNameText(path)).isDir();
}

bool isFileAt(const QByteArray& path) {
    return !path.isEmpty() && QFileInfo(fileNameText(path)).isFile();
}

bool isExecutableAt(const QByteArray& path) {
    const QFileInfo info(fileNameText(path));
    return !path.isEmpty() && info.isFile() && info.isExecutable();
}

// Returns 0 when the folder can be listed, else the errno value for the reason. An empty path
// stands for the root folder here, while isFolderAt() answers false for it.
int folderListingError(const QByteArray& folder) {
    const QFileInfo info(folder.isEmpty() ? QDir::rootPath() : fileNameText(folder));
    if (!info.exists())
        return ENOENT;
    if (!info.isDir())
        return ENOTDIR;
    return info.isReadable() ? 0 : EACCES;
}

QByteArray folderOfPath(const QByteArray& path) {
    return fileNameBytes(QFileInfo(fileNameText(path)).path());
}

// A relative path is completed from the current folder, so the result changes after enterFolder().
// The path need not exist.
QByteArray absolutePathBytes(const QByteArray& path) {
    return fileNameBytes(
        QDir::toNativeSeparators(QFileInfo(fileNameText(path)).absoluteFilePath()));
}
