// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/directory_entries.h"

#include "core/file_name.h"
#include "core/system_path_win.h"

#include <windows.h>

#include <string>

DirectoryListing directoryEntries(const QByteArray& dir,
                                  const std::function<bool(QByteArrayView name)>& keep,
                                  const std::atomic<bool>* cancelled) {
    DirectoryListing listing;
    NameList& names = listing.names;
    // The wide calls: a name outside the ANSI code page would come back as '?'.
    std::wstring pattern = settingsPathText(dir).toStdWString();
    if (!pattern.empty() && pattern.back() != L'\\' && pattern.back() != L'/')
        pattern += L'\\';
    pattern += L'*';

    WIN32_FIND_DATAW entry;
    const HANDLE search =
        FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr,
                         FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE) {
        // An empty folder still lists "." and "..": any failure is one.
        listing.fail(Done::No, systemErrorText(GetLastError()));
        return listing;
    }
    do {
        if (cancelled && cancelled->load(std::memory_order_relaxed))
            break;
        const wchar_t* name = entry.cFileName;
        if (name[0] == L'.' && (name[1] == L'\0' || (name[1] == L'.' && name[2] == L'\0')))
            continue;
        const QByteArray bytes = fileNameBytes(QString::fromWCharArray(name));
        if (keep(bytes))
            names.append(bytes);
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    return listing;
}
