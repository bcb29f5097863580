// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/file_identity.h"

#include "core/file_name.h"

#include <QFileInfo>

#include <sys/stat.h>

// Decides identity from exact bytes and from what the file system reports: names match byte for
// byte, folders by their canonical path, and a file's state by the fields stat gives. Whatever
// cannot be found yields an empty result or no match.
bool sameEntryName(QByteArrayView a, QByteArrayView b) {
    return a == b;
}

bool sameFolder(const QString& a, const QString& b) {
    const QString canonical = QFileInfo(a).canonicalFilePath();
    // The canonical path of a missing folder is empty, so without the first test two missing
    // folders would count as the same.
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

QString longPathName(const QString& path) {
    return path;
}

QByteArray entryAsListed(const FilePath& folder, QByteArrayView entry) {
    // By their bytes: a name or folder that is not UTF-8 would not survive text.
    if (entry.isEmpty())
        return {};
    QByteArray path = folder.bytes();
    if (!path.endsWith('/'))
        path += '/';
    path += entry;
    struct stat st {};
    // stat follows links: a link to a regular file counts, one that leads nowhere does not.
    if (::stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return entry.toByteArray();
}

QByteArray fileStamp(const FilePath& path) {
    struct stat st {};
    if (::stat(path.bytes().constData(), &st) != 0)
        return {};
#ifdef __APPLE__
    const struct timespec modified = st.st_mtimespec, changed = st.st_ctimespec;
#else
    const struct timespec modified = st.st_mtim, changed = st.st_ctim;
#endif
    return QByteArray::number(quint64(st.st_dev)) + ' ' + QByteArray::number(quint64(st.st_ino)) +
           ' ' + QByteArray::number(qint64(st.st_size)) + ' ' +
           QByteArray::number(qint64(modified.tv_sec)) + '.' +
           QByteArray::number(qint64(modified.tv_nsec)) + ' ' +
           QByteArray::number(qint64(changed.tv_sec)) + '.' +
           QByteArray::number(qint64(changed.tv_nsec));
}
