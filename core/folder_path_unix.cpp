// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/folder_path.h"

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

// Hands paths to the system calls as raw bytes and reports failure as an empty array, false, an
// errno value or an IoResult. The file checks share one stat helper, and relative paths are
// resolved against the process's current folder, so a call to enterFolder changes what they mean
// afterwards.
QByteArray currentFolderBytes() {
    QByteArray folder(PATH_MAX, Qt::Uninitialized);
    while (!::getcwd(folder.data(), size_t(folder.size()))) {
        if (errno != ERANGE)
            return QByteArray();
        folder.resize(folder.size() * 2);
    }
    // Copies up to the terminating NUL, leaving out the unused rest of the buffer.
    return QByteArray(folder.constData());
}

IoResult enterFolder(const QByteArray& folder) {
    return ::chdir(folder.constData()) == 0 ? IoResult() : IoResult::fromErrno(errno);
}

namespace {

bool statAt(const QByteArray& path, struct stat& st) {
    return !path.isEmpty() && ::stat(path.constData(), &st) == 0;
}

} // namespace

bool isFolderAt(const QByteArray& path) {
    struct stat st {};
    return statAt(path, st) && S_ISDIR(st.st_mode);
}

bool isFileAt(const QByteArray& path) {
    struct stat st {};
    return statAt(path, st) && S_ISREG(st.st_mode);
}

bool isExecutableAt(const QByteArray& path) {
    // The regular file test is needed because X_OK also succeeds for a folder that may be
    // searched.
    return isFileAt(path) && ::access(path.constData(), X_OK) == 0;
}

int folderListingError(const QByteArray& folder) {
    DIR* dir = ::opendir(folder.isEmpty() ? "/" : folder.constData());
    if (!dir)
        return errno;
    ::closedir(dir);
    return 0;
}

QByteArray folderOfPath(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    // For "/vx" the slash is at 0 and left(0) would be empty, so the root is named outright; "a/b"
    // gives "a".
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray absolutePathBytes(const QByteArray& path) {
    if (path.startsWith('/'))
        return path;
    const QByteArray here = currentFolderBytes();
    // In the root folder this gives "/vx" rather than "//vx".
    return here.endsWith('/') ? here + path : here + '/' + path;
}
