// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/freed_memory.h"

#ifdef __linux__
#include <malloc.h>
#endif

void keepFreedBlocksReturnable() {
#if defined(__GLIBC__)
    // glibc's own starting size (128 KiB), no longer raised by what is freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}
