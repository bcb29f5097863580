// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/file_identity.h"

#include "core/file_name.h"

#include <QFileInfo>

bool sameEntryName(QByteArrayView a, QByteArrayView b) {
    return a == b;
}

bool sameFolder(const QString& a, const QString& b) {
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

QString longPathName(const QString& path) {
    return path;
}

QByteArray entryAsListed(const QString& folder, QByteArrayView entry) {
    if (entry.isEmpty() || !QFileInfo(folder + QLatin1Char('/') + fileNameText(entry)).isFile())
        return {};
    return entry.toByteArray();
}
