// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/location_store.h"
#include "services/messages.h"
#include "services/store_key_win.h"

#include "core/file_name.h"
#include "core/product_names.h"
#include "core/system_path_win.h"

#include <QString>

#include <windows.h>

#include <QCoreApplication>
#include <string>
#include <vector>

namespace {

const wchar_t kStoreName[] = L"" VELK_NAME;
const wchar_t kValueName[] = L"exe_path";

// The key below which "VELK" lives: "Software", or for tests the key that
// VELK_REGISTRY_PARENT names, so that they neither see nor change the user's
// own value (the registry's counterpart of XDG_CONFIG_HOME).
std::wstring parentKey() {
    const QString parent = qEnvironmentVariable("VELK_REGISTRY_PARENT");
    return parent.isEmpty() ? std::wstring(L"Software") : parent.toStdWString();
}

enum class KeyRead { NoKey, NoValue, Found };

// A value stored with %variables% (REG_EXPAND_SZ, as installers and
// administrators write "%SystemDrive%\Games\vx.exe") is read expanded.
std::wstring expanded(const std::wstring& text) {
    std::wstring out(text.size() + MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = ExpandEnvironmentStringsW(text.c_str(), out.data(), DWORD(out.size()));
        if (n == 0)
            return text;
        if (n <= out.size()) {
            out.resize(n - 1); // less the terminating zero
            return out;
        }
        out.resize(n);
    }
}

// The value in root's store, seen through view (one of the KEY_WOW64 flags,
// or none). Only a text that names something counts as a value: an empty
// one or one of another type (a REG_DWORD) is treated as not set, so that a
// good value further down the order is still found.
KeyRead readValue(HKEY root, REGSAM view, QByteArray& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, storeKey().c_str(), 0, KEY_QUERY_VALUE | view, &key) != ERROR_SUCCESS)
        return KeyRead::NoKey;

    KeyRead result = KeyRead::NoValue;
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(key, kValueName, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
        (type == REG_SZ || type == REG_EXPAND_SZ)) {
        // Room for a terminator the stored bytes may lack.
        std::vector<wchar_t> data(size / sizeof(wchar_t) + 1, L'\0');
        if (RegQueryValueExW(key, kValueName, nullptr, &type, reinterpret_cast<BYTE*>(data.data()),
                             &size) == ERROR_SUCCESS) {
            // The text up to the first zero; whatever follows carries no meaning.
            std::wstring text(data.data());
            if (type == REG_EXPAND_SZ)
                text = expanded(text);
            if (!text.empty()) {
                path = fileNameBytes(QString::fromStdWString(text));
                result = KeyRead::Found;
            }
        }
    }
    RegCloseKey(key);
    return result;
}

} // namespace

std::wstring storeKey() {
    return parentKey() + L'\\' + kStoreName;
}

LocationRead readEmulatorLocation() {
    // The user's own key comes first; then the machine-wide one, which earlier
    // versions wrote and an installer may still set: its 64-bit view, then the
    // 32-bit one, where a 32-bit program's "Software\VELK" lands
    // (Software\WOW6432Node\VELK).
    const struct {
        HKEY root;
        REGSAM view;
    } places[] = {
        {HKEY_CURRENT_USER, 0},
        {HKEY_LOCAL_MACHINE, KEY_WOW64_64KEY},
        {HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY},
    };
    LocationRead stored;
    bool anyKey = false;
    for (const auto& place : places) {
        const KeyRead read = readValue(place.root, place.view, stored.path);
        if (read == KeyRead::Found)
            return stored;
        stored.path.clear();
        anyKey = anyKey || read != KeyRead::NoKey;
    }
    stored.outcome = anyKey ? LocationReadOutcome::ValueMissing : LocationReadOutcome::StoreMissing;
    return stored;
}

IoResult saveEmulatorLocation(QByteArrayView path) {
    // Only the user's key is written: an ordinary user may not write
    // HKEY_LOCAL_MACHINE, and the user's value wins over the machine's anyway.
    HKEY parent = nullptr;
    if (const LSTATUS opened =
            RegOpenKeyExW(HKEY_CURRENT_USER, parentKey().c_str(), 0, KEY_CREATE_SUB_KEY, &parent);
        opened != ERROR_SUCCESS)
        return systemFailure(DWORD(opened));

    HKEY key = nullptr;
    wchar_t emptyClass[] = L"";
    LSTATUS status = RegCreateKeyExW(parent, kStoreName, 0, emptyClass, REG_OPTION_NON_VOLATILE,
                                     KEY_WRITE, nullptr, &key, nullptr);
    if (status == ERROR_SUCCESS) {
        const std::wstring text = fileNameText(path).toStdWString();
        const DWORD bytes = DWORD((text.size() + 1) * sizeof(wchar_t));
        status = RegSetValueExW(key, kValueName, 0, REG_SZ,
                                reinterpret_cast<const BYTE*>(text.c_str()), bytes);
        RegCloseKey(key);
    }
    RegCloseKey(parent);
    return status == ERROR_SUCCESS ? IoResult() : systemFailure(DWORD(status));
}

QString locationUnreadableMessage() {
    return registryUnreadableText();
}

QString locationUnreadableCaption() {
    return errorCaptionText();
}

QString locationNotSavedMessage(const IoResult& saved) {
    return registryNotSavedText(saved.reason());
}
