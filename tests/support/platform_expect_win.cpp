// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform_expect.h"

#include "core/system_path_win.h"

#include <QDir>

#include <windows.h>

QByteArray nativeLineEnd() {
    return QByteArrayLiteral("\r\n");
}

// "C:/emu/roms" becomes "C:\emu\roms".
QString nativePath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString missingFolderReason() {
    return QStringLiteral("Path not found");
}

QString blockedStoreReason() {
    return systemFailure(ERROR_FILE_NOT_FOUND).reason();
}

bool vxIniHoldsAnyPath() {
    // A system set to UTF-8 holds every path, as the launcher's own check does.
    return GetACP() == CP_UTF8;
}

bool desktopFollowsHome() {
    return false;
}

// The argument goes unused because the message names a registry key, which does not depend on a
// configuration folder.
QString noStoredEmulatorText(const QString&) {
    return QStringLiteral(
        "Unable to get registry key software/VELK/exepath. Please select vx.exe manually");
}

bool namesMayHoldLineBreaks() {
    return false;
}

bool namesMayDifferOnlyInCase() {
    return false;
}
