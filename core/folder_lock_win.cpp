// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/folder_lock_platform.h"

#include "core/system_handle.h"

#include <QDir>
#include <QThread>

#include <windows.h>

#include <algorithm>

// Windows cannot lock a folder: the lock is a byte of a file in the user's
// temporary folder named for the emulator folder's identity (its volume and
// file index, so every path to it meets there). The file is opened to be
// deleted when its last handle closes, so it never outlives its holders,
// killed or not. The holder writes its process id at the file's head, out of
// the locked byte, for a waiter to name it.

namespace {

constexpr DWORD kLockedByte = 4096;

IoResult lastError() {
    return IoResult::failure(qt_error_string(int(GetLastError())));
}

bool lockByte(HANDLE file) {
    OVERLAPPED at{};
    at.Offset = kLockedByte;
    return LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at);
}

void writePid(HANDLE file) {
    const QByteArray pid = QByteArray::number(quint64(GetCurrentProcessId())) + '\n';
    OVERLAPPED at{};
    DWORD written = 0;
    (void)WriteFile(file, pid.constData(), DWORD(pid.size()), &written, &at);
}

qint64 readPid(HANDLE file) {
    char text[32] = {};
    OVERLAPPED at{};
    DWORD read = 0;
    if (!ReadFile(file, text, sizeof text - 1, &read, &at))
        return 0;
    return QByteArray(text, int(read)).trimmed().toLongLong();
}

} // namespace

OpenedFolder openFolderToLock(const QString& folder) {
    OpenedFolder opened;
    const std::wstring name = QDir::toNativeSeparators(QDir(folder).absolutePath()).toStdWString();
    SystemHandle dir(CreateFileW(name.c_str(), 0,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!dir.valid())
        return opened;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = GetFileInformationByHandle(dir.get(), &info);
    dir.reset();
    if (!known) {
        opened.result = lastError();
        return opened;
    }
    opened.opened = true;
    opened.device = info.dwVolumeSerialNumber;
    opened.node = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return opened;
}

TakenLock takeFolderLock(const OpenedFolder& folder, const QDeadlineTimer& deadline) {
    const QString lockName = QDir::toNativeSeparators(
        QDir::temp().filePath(QStringLiteral("velk-lock-%1-%2")
                                  .arg(folder.device, 8, 16, QLatin1Char('0'))
                                  .arg(folder.node, 16, 16, QLatin1Char('0'))));
    const std::wstring lockPath = lockName.toStdWString();
    TakenLock taken;
    SystemHandle file;
    unsigned long pause = 1;
    for (;;) {
        if (!file.valid())
            file.reset(CreateFileW(
                lockPath.c_str(), GENERIC_READ | GENERIC_WRITE,
                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE,
                nullptr));
        if (file.valid() && lockByte(file.get()))
            break;
        const DWORD error = GetLastError();
        // Busy: the byte is locked, or the file is being deleted by its last
        // holder (then it is opened anew).
        const bool busy = error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED ||
                          error == ERROR_SHARING_VIOLATION;
        if (!busy) {
            taken.result = lastError();
            return taken;
        }
        if (deadline.hasExpired()) {
            taken.outcome = TakenLock::Outcome::Busy;
            taken.holderPid = file.valid() ? readPid(file.get()) : 0;
            return taken;
        }
        if (error != ERROR_LOCK_VIOLATION)
            file.reset();
        // Short at first: most holders let go within milliseconds.
        QThread::msleep(pause);
        pause = std::min(pause * 2, 20UL);
    }
    writePid(file.get());
    taken.outcome = TakenLock::Outcome::Held;
    taken.handle = LockHandle(file.release());
    return taken;
}

void closeLockHandle(LockHandle handle) {
    // Drops the lock, and the file with its last handle.
    SystemHandle(HANDLE(handle)).reset();
}
