// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A rescan of a 100,000-entry ROM directory in the main window, the way the
// "include zipped roms " box runs it (scan and list refill, every row placed
// and the view painted), against `find DIR -maxdepth 1 -iname '*.jag' |
// sort -f` on the same directory; runs alternate, each figure is the median of
// RUNS after one warm-up each.
//
//   bench_rescan [RUNS]

#include "bench_args.h"
#include "bench_dirs.h"
#include "bench_window.h"

#include "res/resource_ids.h"
#include "ui/freed_memory.h"
#include "ui/layer/list_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kEntries = 100000;

} // namespace

int main(int argc, char** argv) {
    drawOffscreenUnlessTold();
    // As the window application does, before its first blocks.
    keepFreedBlocksReturnable();
    QApplication app(argc, argv);
    const int runs = countArgument(argc, argv, 1, 9, 1);

    QTemporaryDir temp;
    const QString roms = temp.filePath(QStringLiteral("roms"));
    BenchWindow window;
    if (!window.open(temp.path(), kEntries))
        return 2;
    const LauncherWindow& dlg = *window.dlg;
    QCheckBox* includeZipped = dlg.checkBox(ResId::IncludeZipped);
    const ListBox* list = dlg.listBox(ResId::RomList);

    const QString pipeline =
        QStringLiteral("find '%1' -maxdepth 1 -iname '*.jag' | sort -f > /dev/null").arg(roms);
    std::vector<double> rescanMs, pipeMs;
    int listed[2] = {0, 0};
    for (int run = 0; run <= runs; ++run) {
        // Each run toggles the box twice: with and without the archives.
        for (int toggle = 0; toggle < 2; ++toggle) {
            QElapsedTimer timer;
            timer.start();
            includeZipped->click();
            waitForRefill(dlg);
            const double ms = timer.nsecsElapsed() / 1e6;
            listed[includeZipped->isChecked()] = list->count();
            if (run > 0)
                rescanMs.push_back(ms);
        }
        QElapsedTimer timer;
        timer.start();
        if (QProcess::execute(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), pipeline}) != 0) {
            std::fprintf(stderr, "the find | sort pipeline failed\n");
            return 2;
        }
        if (run > 0)
            pipeMs.push_back(timer.nsecsElapsed() / 1e6);
    }

    const double rescan = median(rescanMs);
    const double pipe = median(pipeMs);
    std::printf("rescan of %d entries (%d listed with archives, %d without), median of %d runs\n",
                kEntries, listed[1], listed[0], runs);
    std::printf("| rescan and refill | find \\| sort -f | ratio |\n|---:|---:|---:|\n");
    std::printf("| %.1f ms | %.1f ms | %.2f |\n", rescan, pipe, rescan / pipe);
    std::printf("\ngoal: at most half the time of find | sort -f: %.2f\n", rescan / pipe);
    return 0;
}
