// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/file_save.h"

#include "core/file_save_platform.h"
#include "core/system_handle.h"
#include "core/system_path_win.h"

#include <QDir>

#include <windows.h>

#include <cerrno>

namespace {

// How long a replace refused by another program's open handle is tried again
// before the file is rewritten where it stands: long enough for a reader
// (a backup tool, a scanner, another launcher) to finish, short enough that
// GO! does not seem to hang.
constexpr DWORD kReplaceRetryMs = 1000;
constexpr DWORD kReplaceRetryStepMs = 50;

// The file's text with each newline as CR LF, as text mode writes it.
QByteArray withCrLf(const QByteArray& contents) {
    QByteArray text;
    text.reserve(contents.size() + contents.count('\n'));
    for (const char c : contents) {
        if (c == '\n')
            text.append('\r');
        text.append(c);
    }
    return text;
}

bool writeAllAt(HANDLE h, const char* data, qsizetype size, qint64 offset) {
    while (size > 0) {
        OVERLAPPED at = {};
        at.Offset = DWORD(quint64(offset) & 0xffffffffu);
        at.OffsetHigh = DWORD(quint64(offset) >> 32);
        const DWORD chunk = DWORD(qMin<qsizetype>(size, 1 << 20));
        DWORD written = 0;
        if (!WriteFile(h, data, chunk, &written, &at))
            return false;
        if (written == 0) {
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        data += written;
        size -= written;
        offset += written;
    }
    return true;
}

bool readAllAt(HANDLE h, char* data, qsizetype size, qint64 offset) {
    while (size > 0) {
        OVERLAPPED at = {};
        at.Offset = DWORD(quint64(offset) & 0xffffffffu);
        at.OffsetHigh = DWORD(quint64(offset) >> 32);
        const DWORD chunk = DWORD(qMin<qsizetype>(size, 1 << 20));
        DWORD read = 0;
        if (!ReadFile(h, data, chunk, &read, &at))
            return false;
        if (read == 0) { // the file shrank under us
            SetLastError(ERROR_HANDLE_EOF);
            return false;
        }
        data += read;
        size -= read;
        offset += read;
    }
    return true;
}

bool truncateAt(HANDLE h, qint64 size) {
    LARGE_INTEGER at;
    at.QuadPart = size;
    return SetFilePointerEx(h, at, nullptr, FILE_BEGIN) && SetEndOfFile(h);
}

// Errors by which a replace says that someone else holds the target or the
// folder forbids it, rather than that the disk failed: the rewrite in place
// is tried for them.
bool refusal(DWORD error) {
    return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION ||
           error == ERROR_LOCK_VIOLATION || error == ERROR_WRITE_PROTECT ||
           error == ERROR_NOT_SUPPORTED || error == ERROR_USER_MAPPED_FILE;
}

// Writes text to a new file and moves it over target, so that target is at
// every moment either the old file or the whole new one. The new file is
// closed before the move: a handle of ours left open on it once it is in
// place, whatever it shared, would refuse the readers that share less (the
// emulator just started copying vx.ini among them).
Replaced replaceOnce(const std::wstring& target, const QByteArray& text, bool oldExists) {
    std::wstring temp;
    SystemHandle file;
    if (const long error = createBeside(target, temp, file))
        return {oldExists && refusal(DWORD(error)) ? Replace::Refused : Replace::Failed, error};

    DWORD error = ERROR_SUCCESS;
    if (!writeAllAt(file.get(), text.constData(), text.size(), 0) || !FlushFileBuffers(file.get()))
        error = GetLastError();
    file.reset(); // the bytes are on disk
    if (error == ERROR_SUCCESS) {
        // A program that holds the old file open without sharing its deletion
        // (a backup tool, a scanner, a reader elsewhere) refuses the move for
        // as long as it holds it: mostly a moment.
        const ULONGLONG deadline = GetTickCount64() + kReplaceRetryMs;
        for (;;) {
            if (MoveFileExW(temp.c_str(), target.c_str(),
                            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
                return {Replace::Done};
            error = GetLastError();
            if (!refusal(error) || GetTickCount64() >= deadline)
                break;
            Sleep(kReplaceRetryStepMs);
        }
    }
    DeleteFileW(temp.c_str());
    return {oldExists && refusal(error) ? Replace::Refused : Replace::Failed, long(error)};
}

} // namespace

// Closed, the new file looks like one a killed save left behind: another
// launcher's save in this folder (where the folder cannot be locked) may
// remove it before the move. The save is then made again.
Replaced replaceWithNewFile(const SaveTarget& target, const QByteArray& text) {
    Replaced replaced{Replace::Failed};
    for (int attempt = 0; attempt < 5; ++attempt) {
        replaced = replaceOnce(target.name, text, target.kind != SaveTarget::Kind::Missing);
        if (replaced.error != long(ERROR_FILE_NOT_FOUND))
            break;
    }
    return replaced;
}

// Opened sharing everything, so that the reader that refused the replace
// keeps reading.
IoResult rewriteInPlace(const SaveTarget& target, const QByteArray& text) {
    SystemHandle file(CreateFileW(target.name.c_str(), GENERIC_READ | GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid())
        return systemFailure(GetLastError());
    if (GetFileType(file.get()) != FILE_TYPE_DISK)
        return IoResult::failure(notRegularFileReason());
    LARGE_INTEGER length;
    if (!GetFileSizeEx(file.get(), &length))
        return systemFailure(GetLastError());
    return rewriteOpenFile(SaveHandle(file.get()), qint64(length.QuadPart), text);
}

namespace {

// The file a symbolic link or junction at path leads to, or path itself.
std::wstring resolvedTarget(const std::wstring& path, DWORD attributes) {
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return path;
    SystemHandle file(CreateFileW(path.c_str(), 0,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.valid())
        return path;
    std::wstring final(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetFinalPathNameByHandleW(file.get(), final.data(), DWORD(final.size()),
                                                  FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (n == 0)
            return path;
        if (n < final.size()) {
            final.resize(n);
            return final;
        }
        final.resize(n + 1);
    }
}

} // namespace

std::wstring folderOf(const std::wstring& name) {
    const size_t slash = name.find_last_of(L'\\');
    return slash == std::wstring::npos ? std::wstring() : name.substr(0, slash + 1);
}

std::wstring saveNameOf(const QByteArray& ascii) {
    return QString::fromLatin1(ascii).toStdWString();
}

QList<std::wstring> namesStartingWith(const std::wstring& folder, const std::wstring& prefix) {
    QList<std::wstring> names;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + prefix + L'*').c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.append(found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

// A save holds its new file open, sharing nothing but its rename, while it
// writes it. So a new file of ours that can be opened alone belongs to a save
// that was killed before its rename (or to one between its close and its
// move, which then saves again), and is removed (on its close); one still
// being written by another launcher cannot be opened.
void removeIfKilledSave(const std::wstring& name) {
    // Deleted as it closes, on return.
    const SystemHandle stale(CreateFileW(name.c_str(), DELETE, 0, nullptr, OPEN_EXISTING,
                                         FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT,
                                         nullptr));
}

// Shared for its rename only (see removeIfKilledSave).
Created createSaveFile(const std::wstring& name, SystemHandle& file, long& error) {
    file.reset(CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.valid())
        return Created::Made;
    error = long(GetLastError());
    return error == long(ERROR_FILE_EXISTS) || error == long(ERROR_ALREADY_EXISTS)
               ? Created::Taken
               : Created::Failed;
}

long nameTakenError() {
    return long(ERROR_FILE_EXISTS);
}

QByteArray platformText(const QByteArray& contents) {
    return withCrLf(contents);
}

// Links are followed: making one takes a privilege or developer mode.
IoResult findSaveTarget(const FilePath& path, Links, SaveTarget& target) {
    const QString name = path.text();
    if (name.isEmpty())
        return IoResult::fromErrno(ENOENT);
    target.name = systemPath(name);
    const DWORD attributes = GetFileAttributesW(target.name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return {};
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        target.kind = SaveTarget::Kind::Directory;
        return {};
    }
    target.kind = SaveTarget::Kind::Regular;
    target.readOnly = attributes & FILE_ATTRIBUTE_READONLY;
    if (!target.readOnly)
        target.name = resolvedTarget(target.name, attributes);
    return {};
}

// Its owner's decision, which neither a replace nor a rewrite may undo.
IoResult writeProtection(const SaveTarget& target) {
    return target.readOnly ? systemFailure(ERROR_ACCESS_DENIED) : IoResult();
}

// A file another program holds without sharing answers no.
bool readSaveTarget(const SaveTarget& target, qsizetype max, QByteArray& held) {
    const SystemHandle file(CreateFileW(target.name.c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size;
    if (!file.valid() || GetFileType(file.get()) != FILE_TYPE_DISK ||
        !GetFileSizeEx(file.get(), &size) || size.QuadPart >= max)
        return false;
    held.resize(qsizetype(size.QuadPart));
    return readAllAt(file.get(), held.data(), held.size(), 0);
}

bool mayReplace(const SaveTarget&) {
    return true;
}

bool saveReadAt(SaveHandle file, char* data, qsizetype size, qint64 offset) {
    return readAllAt(HANDLE(file), data, size, offset);
}

bool saveWriteAt(SaveHandle file, const char* data, qsizetype size, qint64 offset) {
    return writeAllAt(HANDLE(file), data, size, offset);
}

bool saveTruncate(SaveHandle file, qint64 size) {
    return truncateAt(HANDLE(file), size);
}

bool saveSync(SaveHandle file) {
    return FlushFileBuffers(HANDLE(file));
}

// NTFS gives a file its room as it is written; a full disk fails the first
// write beyond the old end, which leaves the old bytes as they were.
bool saveReserve(SaveHandle, qint64, qint64) {
    return true;
}

long lastSaveError() {
    const DWORD error = GetLastError();
    return long(error ? error : ERROR_WRITE_FAULT);
}

IoResult saveFailure(long error, IoResult::Left left) {
    return systemFailure(DWORD(error), left);
}

// Who may change a folder here is its access list's, not the owners and
// permission bits that this rule reads on Linux and macOS: not checked.
IoResult checkFolderLinks(const FilePath&) {
    return {};
}

IoResult makeFolders(const FilePath& folder) {
    const QString name = folder.text();
    if (name.isEmpty())
        return IoResult::fromErrno(ENOENT);
    if (QDir().mkpath(name))
        return {};
    // The toolkit's mkpath leaves the failing call's error behind.
    const DWORD error = GetLastError();
    const DWORD attributes = GetFileAttributesW(systemPath(name).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return systemFailure(ERROR_DIRECTORY);
    return systemFailure(error ? error : ERROR_PATH_NOT_FOUND);
}
