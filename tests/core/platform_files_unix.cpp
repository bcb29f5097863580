// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform_files.h"

#include <QFile>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

bool makeNonRegularFile(const QString& path, const QByteArray& kind) {
    const QByteArray name = QFile::encodeName(path);
    if (kind == "fifo")
        return ::mkfifo(name.constData(), 0644) == 0;
    return kind == "device" && ::symlink("/dev/zero", name.constData()) == 0;
}

bool withFileSizeLimit(long long limit, const std::function<void()>& work) {
    rlimit saved{};
    if (getrlimit(RLIMIT_FSIZE, &saved) != 0)
        return false;
    rlimit lowered = saved;
    // Only the soft limit drops: without privileges, a process cannot raise a lowered hard limit
    // again.
    lowered.rlim_cur = rlim_t(limit);
    // Past the limit the kernel signals SIGXFSZ; ignored, the write fails with EFBIG.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    if (setrlimit(RLIMIT_FSIZE, &lowered) != 0) {
        std::signal(SIGXFSZ, previous);
        return false;
    }
    work();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    return true;
}
