// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/launcher_app.h"
#include "ui/launcher_window.h"

#include <QString>

#include <memory>

// The launcher's main window as the refill benchmarks drive it: over a ROM
// directory of entries entries made in temp (makeBenchFolders), started in
// its emulator folder, shown, its first listing ended.
struct BenchWindow {
    // False, said on standard error, when the folders cannot be made.
    bool open(const QString& temp, int entries);
    // The same over folders made before in temp, by this process or another.
    bool openPrepared(const QString& temp);

    std::unique_ptr<LauncherApp> records;
    std::unique_ptr<LauncherWindow> dlg;
};

// Turns the event loop until the listing under way has ended and the ROM list
// holds its names, every row placed (the list places them in batches between
// events) and painted.
void waitForRefill(const LauncherWindow& dlg);
