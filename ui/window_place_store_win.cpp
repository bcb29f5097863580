// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/system_path_win.h"
#include "services/store_key_win.h"
#include "ui/window_place_store.h"

#include <windows.h>

#include <string>

namespace {

// Keeps two binary values, the window's place and the ROM list's view, under one registry key of
// the current user, which storeKey() names. The public functions only pick the value name;
// readValue and saveValue do the registry work. A read answers an empty array for a missing key, a
// missing value and a failed query alike, while a save reports its error in the IoResult.
const wchar_t kValueName[] = L"window_place";
const wchar_t kListViewName[] = L"rom_list_view";

QByteArray readValue(const wchar_t* name) {
    HKEY key = nullptr;
    const std::wstring store = storeKey();
    if (RegOpenKeyExW(HKEY_CURRENT_USER, store.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return {};
    QByteArray place;
    DWORD type = 0;
    DWORD size = 0;
    // Asked without a buffer, the call gives only type and size; a value of another type is not
    // read.
    if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
        type == REG_BINARY) {
        place.resize(qsizetype(size));
        // size goes in as the room there is, so a value that grew since the first call fails here
        // and is dropped, not cut short.
        if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(place.data()),
                             &size) != ERROR_SUCCESS)
            place.clear();
    }
    RegCloseKey(key);
    return place;
}

IoResult saveValue(const wchar_t* name, const QByteArray& place) {
    HKEY key = nullptr;
    const std::wstring store = storeKey();
    wchar_t emptyClass[] = L"";
    if (const LSTATUS made =
            RegCreateKeyExW(HKEY_CURRENT_USER, store.c_str(), 0, emptyClass,
                            REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, &key, nullptr);
        made != ERROR_SUCCESS)
        return systemFailure(DWORD(made));
    const LSTATUS saved =
        RegSetValueExW(key, name, 0, REG_BINARY, reinterpret_cast<const BYTE*>(place.constData()),
                       DWORD(place.size()));
    RegCloseKey(key);
    return saved == ERROR_SUCCESS ? IoResult() : systemFailure(DWORD(saved));
}

} // namespace

QByteArray readWindowPlace() {
    return readValue(kValueName);
}

IoResult saveWindowPlace(const QByteArray& place) {
    return saveValue(kValueName, place);
}

QByteArray readRomListView() {
    return readValue(kListViewName);
}

IoResult saveRomListView(const QByteArray& view) {
    return saveValue(kListViewName, view);
}
