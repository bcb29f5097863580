// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/io_result.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

IoResult IoResult::fromErrno(int error, Left left) {
    // The C library's words: Qt's own would read a C error number as a
    // system error code on Windows ("File not found." for ENOENT).
    IoResult r = failure(QString::fromLocal8Bit(std::strerror(error)), left);
    // A folder on the way that is a file: nothing can be there either.
    r.missing_ = error == ENOENT || error == ENOTDIR;
    r.errno_ = error;
    return r;
}

IoResult IoResult::missing() {
    return fromErrno(ENOENT);
}

IoResult IoResult::writeProtected() {
    IoResult r = failure(QCoreApplication::translate("Messages", "it is write-protected"));
    r.writeProtected_ = true;
    return r;
}
