// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store_sandbox_platform.h"

#include <QDir>
#include <QFile>

QString storeVariable() {
    return QStringLiteral("XDG_CONFIG_HOME");
}

QString storeLocationFor(const QString& folder) {
    return folder;
}

void prepareStore(const QString&) {
    // The store makes its directory on its first save.
}

void makeEmptyStore(const QString& location) {
    // QFile makes no directories, so the folder has to exist before the open.
    QDir().mkpath(location + QStringLiteral("/VELK"));
    QFile file(location + QStringLiteral("/VELK/VELK.conf"));
    if (!file.open(QIODevice::WriteOnly) || file.write("[General]\nother=1\n") <= 0)
        qFatal("cannot write an empty location store in %s", qPrintable(location));
}

void blockStore(const QString& location) {
    // A file where the configuration directory should be.
    QDir(location).removeRecursively();
    // The directory must be gone by now, since a file cannot be opened for writing where one
    // stands.
    QFile file(location);
    if (!file.open(QIODevice::WriteOnly) || file.write("a file, not a directory") <= 0)
        qFatal("cannot block the location store at %s", qPrintable(location));
}

void removeStore(const QString& location) {
    QDir(location).removeRecursively();
}
