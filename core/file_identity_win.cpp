// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/file_identity.h"

#include "core/file_name.h"
#include "core/system_handle.h"
#include "core/system_path_win.h"

#include <QDir>

#include <windows.h>

#include <optional>
#include <utility>

namespace {

// Asks Windows whether names, folders and files are the same, as one file can be reached under
// several spellings. folderId opens a folder and reads its volume serial number and file index,
// which sameFolder compares; the other functions work from names or attributes alone. A call that
// fails ends in no match or an empty result, except in longPathName, which then gives its argument
// back.
struct FileId {
    DWORD volume;
    DWORD indexHigh;
    DWORD indexLow;
};

// The volume and the file's number on it: one folder whatever path leads
// there.
std::optional<FileId> folderId(const QString& path) {
    // Access 0 is enough to query a handle's information, and without FILE_FLAG_BACKUP_SEMANTICS
    // CreateFileW would not open a folder at all.
    const SystemHandle handle(CreateFileW(
        systemPath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!handle.valid())
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info;
    const bool ok = GetFileInformationByHandle(handle.get(), &info) &&
                    (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    if (!ok)
        return std::nullopt;
    return FileId{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
}

} // namespace

bool sameEntryName(QByteArrayView a, QByteArrayView b) {
    const std::wstring left = fileNameText(a).toStdWString();
    const std::wstring right = fileNameText(b).toStdWString();
    return CompareStringOrdinal(left.data(), int(left.size()), right.data(), int(right.size()),
                                TRUE) == CSTR_EQUAL;
}

bool sameFolder(const QString& a, const QString& b) {
    const std::optional<FileId> left = folderId(a);
    const std::optional<FileId> right = folderId(b);
    // Both must have been found: two folders that cannot be opened are not the same.
    return left && right && left->volume == right->volume && left->indexHigh == right->indexHigh &&
           left->indexLow == right->indexLow;
}

QString longPathName(const QString& path) {
    const std::wstring given = QDir::toNativeSeparators(path).toStdWString();
    std::wstring full(given.size() + MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetLongPathNameW(given.c_str(), full.data(), DWORD(full.size()));
        if (n == 0)
            return path;
        // On success n leaves out the terminating NUL; when the buffer is too small it is the size
        // needed with the NUL. A 300-character result in a buffer of 270 gives 301, the buffer
        // grows to 302, and the next call returns 300, which fits.
        if (n < full.size()) {
            full.resize(n);
            return QString::fromStdWString(full);
        }
        full.resize(n + 1);
    }
}

QByteArray entryAsListed(const FilePath& folderPath, QByteArrayView entry) {
    const QString folder = folderPath.text();
    const QString name = fileNameText(entry);
    // No wildcards: the search below must find this one name or none.
    if (name.isEmpty() || name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?')))
        return {};
    const QString path = QDir::toNativeSeparators(folder) + QLatin1Char('\\') + name;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileExW(systemPath(path).c_str(), FindExInfoBasic, &found,
                                           FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return {};
    FindClose(search);
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return {};
    // The name comes from the folder's entry, not from the argument, so it has the letter case the
    // folder lists.
    return fileNameBytes(QString::fromWCharArray(found.cFileName));
}

QByteArray fileStamp(const FilePath& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(systemPath(path.text()).c_str(), GetFileExInfoStandard, &data))
        return {};
    // The times a copy sets back are there with the one it cannot, the creation
    // of a file made anew by a replace.
    const auto number = [](DWORD high, DWORD low) {
        // Widened before the shift, as a DWORD has only 32 bits: high 1 and low 2 give 4294967298.
        return QByteArray::number((quint64(high) << 32) | low);
    };
    return number(data.nFileSizeHigh, data.nFileSizeLow) + ' ' +
           number(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime) + ' ' +
           number(data.ftCreationTime.dwHighDateTime, data.ftCreationTime.dwLowDateTime);
}
