// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the window's thread is kept from its event loop when the ROM list
// is refilled: "Rescan" and "include zipped roms " in a shown main window over
// a ROM directory of ENTRIES entries (1,000,000 unless told). A zero-interval
// timer fires at each turn of the event loop; the longest gap between two
// fires, from the click until the new list has every row placed and is
// painted, is the longest stall (a frame is 16 ms). Each gap is measured on
// the wall clock and in the window thread's own CPU time: on a shared machine
// the wall gap also holds the time the thread waited for a core, the CPU gap
// only the work it did. Each figure is the worst of RUNS after one warm-up.
//
//   bench_stall [RUNS [ENTRIES]]

#include "bench_args.h"
#include "bench_dirs.h"
#include "bench_window.h"
#include "loop_stalls.h"

#include "res/resource_ids.h"
#include "ui/freed_memory.h"
#include "ui/layer/list_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

struct Stall {
    double wallMs = 0;  // longest gap between two turns of the event loop
    double cpuMs = 0;   // longest gap in the window thread's CPU time
    double clickMs = 0; // the click's own handler
    double totalMs = 0; // click to the new list placed and painted
};

// Clicks button and turns the event loop until the refill is done, timing
// every turn.
Stall measure(const LauncherWindow& dlg, QAbstractButton* button) {
    Stall stall;
    LoopStalls stalls;
    button->click();
    stall.clickMs = stalls.sinceStartMs();
    stalls.mark();
    waitForRefill(dlg);
    stall.totalMs = stalls.sinceStartMs();
    stalls.stop();
    stall.wallMs = stalls.wallMs();
    stall.cpuMs = stalls.cpuMs();
    return stall;
}

} // namespace

int main(int argc, char** argv) {
    drawOffscreenUnlessTold();
    // As the window application does, before its first blocks.
    keepFreedBlocksReturnable();
    QApplication app(argc, argv);
    const int runs = countArgument(argc, argv, 1, 5, 1);
    const int entries = countArgument(argc, argv, 2, 1000000, 0);

    QTemporaryDir temp;
    std::fprintf(stderr, "preparing %d entries...\n", entries);
    BenchWindow window;
    if (!window.open(temp.path(), entries))
        return 2;
    LauncherWindow& dlg = *window.dlg;

    struct Case {
        const char* name;
        QAbstractButton* button;
        Stall worst;
    };
    Case cases[] = {{"Rescan", dlg.button(ResId::Rescan), {}},
                    {"include zipped roms", dlg.checkBox(ResId::IncludeZipped), {}}};
    for (Case& c : cases) {
        if (!c.button) {
            std::fprintf(stderr, "no control for %s\n", c.name);
            return 2;
        }
    }
    int listed = 0;
    for (int run = 0; run <= runs; ++run) {
        for (Case& c : cases) {
            const Stall s = measure(dlg, c.button);
            listed = std::max(listed, dlg.listBox(ResId::RomList)->count());
            if (run == 0)
                continue;
            c.worst.wallMs = std::max(c.worst.wallMs, s.wallMs);
            c.worst.cpuMs = std::max(c.worst.cpuMs, s.cpuMs);
            c.worst.clickMs = std::max(c.worst.clickMs, s.clickMs);
            c.worst.totalMs = std::max(c.worst.totalMs, s.totalMs);
        }
    }

    std::printf("refill over %d entries (up to %d listed), worst of %d runs\n", entries, listed,
                runs);
    std::printf("| control | longest stall | longest stall, CPU | the click | click to refilled |\n"
                "|---|---:|---:|---:|---:|\n");
    for (const Case& c : cases)
        std::printf("| %s | %.1f ms | %.1f ms | %.1f ms | %.1f ms |\n", c.name, c.worst.wallMs,
                    c.worst.cpuMs, c.worst.clickMs, c.worst.totalMs);
    std::printf("\ngoal: no stall longer than a frame (16 ms)\n");
    return 0;
}
