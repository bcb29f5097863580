// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/file_open.h"

#include "core/system_handle.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// By the name's bytes: QFile would take the name as text first.
IoResult openForReading(QFile& file, const FilePath& path) {
    // Without blocking: opening a FIFO for reading would wait for a writer
    // for ever. A regular file ignores the flag; it is cleared below anyway.
    SystemHandle opened(
        ::open(path.bytes().constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!opened.valid())
        return IoResult::fromErrno(errno);
    const int fd = opened.get();
    struct stat st {};
    IoResult result;
    if (::fstat(fd, &st) != 0)
        result = IoResult::fromErrno(errno);
    else if (S_ISDIR(st.st_mode))
        result = IoResult::fromErrno(EISDIR);
    else if (!S_ISREG(st.st_mode)) // a FIFO blocks, a device reads without end
        result = IoResult::failure(notRegularFileReason());
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        result = IoResult::fromErrno(errno);
    else if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        result = IoResult::failure(file.errorString());
    else
        opened.release(); // the file closes it
    return result;
}
