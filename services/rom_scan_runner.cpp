// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/rom_scan_runner.h"

#include "services/background_priority.h"

#include <utility>

// Runs scanRomDirectory through the detached call at lowered priority, with romDir and includeZip
// copied in because the scan can outlast this call's arguments.
void RomScanRunner::start(const QByteArray& romDir, bool includeZip,
                          std::function<void(RomScan)> done) {
    call_.start(
        [romDir, includeZip](const std::atomic<bool>& cancelled) {
            lowerThreadPriority();
            return scanRomDirectory(romDir, includeZip, &cancelled);
        },
        std::move(done));
}
