// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform_expect.h"

// Answers for Linux and macOS with fixed values: text and paths pass through unchanged, and the
// reasons are the system's English wording of its error codes.
QByteArray nativeLineEnd() {
    return QByteArrayLiteral("\n");
}

QString nativePath(const QString& path) {
    return path;
}

QString missingFolderReason() {
    return QStringLiteral("No such file or directory");
}

QString blockedStoreReason() {
    return QStringLiteral("Not a directory");
}

bool vxIniHoldsAnyPath() {
    return true;
}

bool desktopFollowsHome() {
    return true;
}

QString noStoredEmulatorText(const QString& configHome) {
    // With configHome "/tmp/c" the text names /tmp/c/VELK/VELK.conf.
    return QStringLiteral("Unable to get settings file %1/VELK/VELK.conf. Please select vx.exe "
                          "manually")
        .arg(configHome);
}

bool namesMayHoldLineBreaks() {
    return true;
}

bool namesMayDifferOnlyInCase() {
    return true;
}
