// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Keeps the blocks of a large list, once freed, going back to the system.
// glibc maps a large block on its own, and gives it back when freed, but
// raises that size to the largest block freed so far: after the first list
// is dropped, the next ones are carved out of heaps that are never returned,
// and a window refilling a list of a million names grows at each Rescan.
// Fixing the size at start keeps it where it was. Call it before any large
// block is made; nothing where the C library does not slide it.
void keepFreedBlocksReturnable();
