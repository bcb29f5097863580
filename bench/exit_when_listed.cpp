// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into the window module of bench_velk_shown only, which the
// launcher's own main loads as it loads its own, never into the launcher
// itself: once the main window has been exposed and painted it prints
// "shown WIDTHxHEIGHT NS TITLE"; once its ROM list holds the scan's names and
// is painted, "listed NS ROWS BYTES" (NS: monotonicNs() then; the names it
// holds and their bytes); then it ends the process on the spot.

#include "first_shown.h"
#include "monotonic_ns.h"
#include "print_shown.h"
#include "res/resource_ids.h"
#include "ui/launcher_window.h"
#include "ui/layer/list_box.h"

#include <QApplication>

#include <cstdio>
#include <unistd.h>

namespace {

// "listed NS ROWS BYTES": when, how many names the list holds, and their bytes.
[[noreturn]] void printListedAndExit(const LauncherWindow* dlg) {
    const long long now = monotonicNs();
    long long rows = 0;
    long long bytes = 0;
    if (const ListBox* list = dlg ? dlg->listBox(ResId::RomList) : nullptr) {
        rows = list->count();
        for (int row = 0; row < list->count(); ++row)
            bytes += list->text(row).size();
    }
    std::printf("listed %lld %lld %lld\n", now, rows, bytes);
    std::fflush(stdout);
    ::_exit(0);
}

void installExitWhenListed() {
    whenFirstShown([](QWindow* window) {
        printShown(window);
        LauncherWindow* dlg = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* main = qobject_cast<LauncherWindow*>(widget))
                dlg = main;
        }
        if (!dlg || !dlg->isScanningRoms())
            printListedAndExit(dlg);
        QObject::connect(dlg, &LauncherWindow::romScanFinished, dlg, [dlg] {
            // The list's first rows painted, then out.
            dlg->repaint();
            printListedAndExit(dlg);
        });
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installExitWhenListed)
