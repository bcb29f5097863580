// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/file_open.h"

#include "core/system_handle.h"
#include "core/system_path_win.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

// Every file the launcher reads is opened as CreateFileW allows with full
// sharing: QFile's own open shares no deletion, and a replace of that file by
// any program (another launcher's save of vx.ini among them) is refused for
// as long as the read lasts.
IoResult openForReading(QFile& file, const FilePath& path) {
    const std::wstring name = systemPath(path.text());
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return IoResult::missing();
        return systemFailure(error);
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return IoResult::failure(notRegularFileReason());
    SystemHandle handle(CreateFileW(
        name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!handle.valid()) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return IoResult::missing();
        return systemFailure(error);
    }
    // A device (CON, a named pipe) reads without end or waits.
    if (GetFileType(handle.get()) != FILE_TYPE_DISK)
        return IoResult::failure(notRegularFileReason());
    // Binary: the line reader takes CR LF itself.
    const int fd = _open_osfhandle(intptr_t(handle.get()), _O_RDONLY | _O_BINARY);
    if (fd < 0)
        return IoResult::fromErrno(EMFILE);
    handle.release(); // the descriptor closes it
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const QString reason = file.errorString();
        _close(fd);
        return IoResult::failure(reason);
    }
    return {};
}
