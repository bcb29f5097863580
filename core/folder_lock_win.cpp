#include "core/folder_lock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QList>
#include <QThread>

#include <windows.h>

// Windows cannot lock a folder: the lock is a byte of a file in the user's
// temporary folder named for the emulator folder's identity (its volume and
// file index, so every path to it meets there). The file is opened to be
// deleted when its last handle closes, so it never outlives its holders,
// killed or not. The holder writes its process id at the file's head, out of
// the locked byte, for a waiter to name it.

namespace {

struct Held {
    quint64 device;
    quint64 node;
    HANDLE file;
    int count;
};

QList<Held>& heldFolders() {
    static QList<Held> held;
    return held;
}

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

FolderLock::FolderLock(const QString& folder, int waitMs)
    : shown_(QDir::toNativeSeparators(QDir(folder).absolutePath())), waitMs_(waitMs) {
    const std::wstring name = QDir::toNativeSeparators(QDir(folder).absolutePath()).toStdWString();
    HANDLE dir =
        CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    // A folder that cannot be opened holds no file that a save could write:
    // the save then fails with its own reason.
    if (dir == INVALID_HANDLE_VALUE)
        return;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = GetFileInformationByHandle(dir, &info);
    CloseHandle(dir);
    if (!known) {
        result_ = lastError();
        return;
    }
    device_ = info.dwVolumeSerialNumber;
    node_ = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    QList<Held>& held = heldFolders();
    for (Held& h : held) {
        if (h.device == device_ && h.node == node_) {
            ++h.count;
            holding_ = true;
            return;
        }
    }

    const QString lockName =
        QDir::toNativeSeparators(QDir::temp().filePath(QStringLiteral("velk-lock-%1-%2")
                                                           .arg(device_, 8, 16, QLatin1Char('0'))
                                                           .arg(node_, 16, 16, QLatin1Char('0'))));
    const std::wstring lockPath = lockName.toStdWString();
    const QDeadlineTimer deadline(waitMs);
    HANDLE file = INVALID_HANDLE_VALUE;
    for (;;) {
        if (file == INVALID_HANDLE_VALUE)
            file = CreateFileW(
                lockPath.c_str(), GENERIC_READ | GENERIC_WRITE,
                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE,
                nullptr);
        if (file != INVALID_HANDLE_VALUE && lockByte(file))
            break;
        const DWORD error = GetLastError();
        // Busy: the byte is locked, or the file is being deleted by its last
        // holder (then it is opened anew).
        const bool busy = error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED ||
                          error == ERROR_SHARING_VIOLATION;
        if (!busy) {
            result_ = lastError();
            if (file != INVALID_HANDLE_VALUE)
                CloseHandle(file);
            return;
        }
        if (deadline.hasExpired()) {
            busy_ = true;
            holderPid_ = file != INVALID_HANDLE_VALUE ? readPid(file) : 0;
            result_ = IoResult::failure(QStringLiteral("it is in use by another program"));
            if (file != INVALID_HANDLE_VALUE)
                CloseHandle(file);
            return;
        }
        if (file != INVALID_HANDLE_VALUE && error != ERROR_LOCK_VIOLATION) {
            CloseHandle(file);
            file = INVALID_HANDLE_VALUE;
        }
        QThread::msleep(20);
    }
    writePid(file);
    held.append(Held{device_, node_, file, 1});
    holding_ = true;
}

FolderLock::~FolderLock() {
    release();
}

void FolderLock::release() {
    if (!holding_)
        return;
    holding_ = false;
    QList<Held>& held = heldFolders();
    for (qsizetype i = 0; i < held.size(); ++i) {
        if (held[i].device != device_ || held[i].node != node_)
            continue;
        if (--held[i].count == 0) {
            CloseHandle(held[i].file); // drops the lock, and the file with its last handle
            held.removeAt(i);
        }
        return;
    }
}
