// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/background_priority.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

void lowerThreadPriority() {
#if defined(__linux__)
    // On Linux a nice value belongs to the thread: this one alone is lowered.
    // Raising it needs no privilege; a failure leaves the priority as it was.
    const auto thread = static_cast<id_t>(syscall(SYS_gettid));
    const int now = getpriority(PRIO_PROCESS, thread);
    setpriority(PRIO_PROCESS, thread, now + 5);
#endif
    // Elsewhere the nice value is the process's: it is left alone.
}
