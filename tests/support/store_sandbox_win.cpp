// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store_sandbox_platform.h"

#include <QCryptographicHash>
#include <QDir>

#include <windows.h>

namespace {

void createUserKey(const QString& path) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t*>(path.utf16()), 0,
                        nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        qFatal("cannot make the registry key %s", qPrintable(path));
    RegCloseKey(key);
}

void deleteTree(HKEY root, const QString& key, REGSAM view = 0) {
    // Through the view's own handle: RegDeleteTreeW itself sees only the
    // process's view.
    HKEY opened = nullptr;
    if (RegOpenKeyExW(root, reinterpret_cast<const wchar_t*>(key.utf16()), 0, KEY_ALL_ACCESS | view,
                      &opened) != ERROR_SUCCESS)
        return;
    RegDeleteTreeW(opened, nullptr);
    RegCloseKey(opened);
    RegDeleteKeyExW(root, reinterpret_cast<const wchar_t*>(key.utf16()), view, 0);
}

} // namespace

QString storeVariable() {
    return QStringLiteral("VELK_REGISTRY_PARENT");
}

QString storeLocationFor(const QString& folder) {
    // One key per folder, so tests that run at once keep apart.
    const QByteArray id =
        QCryptographicHash::hash(QDir::cleanPath(folder).toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    return QStringLiteral("Software\\VELK-tests\\") + QString::fromLatin1(id);
}

void prepareStore(const QString& location) {
    // The stand-in for "Software", which always exists in a real registry.
    createUserKey(location);
}

void makeEmptyStore(const QString& location) {
    createUserKey(location + QStringLiteral("\\VELK"));
}

void blockStore(const QString& location) {
    // Without its parent the store can be neither read nor created.
    deleteTree(HKEY_CURRENT_USER, location);
}

void removeStore(const QString& location) {
    deleteTree(HKEY_CURRENT_USER, location);
    deleteTree(HKEY_LOCAL_MACHINE, location, KEY_WOW64_64KEY);
    deleteTree(HKEY_LOCAL_MACHINE, location, KEY_WOW64_32KEY);
}
