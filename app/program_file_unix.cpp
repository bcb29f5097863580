// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program_file.h"

#include <QFile>

#include <climits>
#include <cstdint>
#include <cstdlib>

#if defined(__linux__)
#include <unistd.h>
#elif defined(__APPLE__)
#include <mach-o/dyld.h>
#endif

QString programFile() {
#if defined(__linux__)
    char path[PATH_MAX];
    // readlink adds no terminating null, so the path is built from the returned length.
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    // A result that fills the buffer may have been cut, so it counts as failure.
    if (length <= 0 || std::size_t(length) >= sizeof path)
        return QString();
    return QFile::decodeName(QByteArray(path, length));
#elif defined(__APPLE__)
    char given[PATH_MAX];
    std::uint32_t size = sizeof given;
    char resolved[PATH_MAX];
    // The first call fails if the buffer is too small; realpath then resolves symbolic links.
    if (_NSGetExecutablePath(given, &size) != 0 || !::realpath(given, resolved))
        return QString();
    return QFile::decodeName(resolved);
#else
    return QString();
#endif
}
