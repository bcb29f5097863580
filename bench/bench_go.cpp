// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long GO! keeps the window's thread from its event loop with a ROM list
// of ENTRIES entries (1,000,000 unless told), the launcher's memory as large
// as such a list makes it: the game picked, GO! clicked, and the loop turned
// until the GO! is over (its check of the image, the saves, the emulator's
// start and the word that it runs). The longest gap between two turns of the
// loop is the longest stall (a frame is 16 ms), on the wall clock and in the
// window thread's CPU time, and the click to the end of the GO! its wall
// time. The emulator is a script in the emulator's folder that sleeps 3 s.
// The first GO! (its saves made) is told on its own; then, with nothing to
// save, each kind alternates with the other in each run: through the waiter the build
// makes (after), and started directly, forking the launcher twice, as it was
// before any waiter; worst and median of RUNS.
//
//   bench_go [RUNS [ENTRIES]]

#include "bench_args.h"
#include "bench_dirs.h"
#include "bench_window.h"
#include "loop_stalls.h"

#include "res/resource_ids.h"
#include "services/emulator_process.h"
#include "services/location_store.h"
#include "ui/layer/list_box.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Go {
    std::vector<double> stallMs, cpuMs, wallMs;

    static double worst(std::vector<double> v) { return *std::max_element(v.begin(), v.end()); }
    static double median(std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
};

void goOnce(LauncherWindow& dlg, Go& go) {
    // A click within the double-click time of the last one is no new GO!.
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    LoopStalls stalls;
    QElapsedTimer wall;
    wall.start();
    stalls.mark();
    dlg.button(ResId::Go)->click();
    stalls.mark();
    while (dlg.isLaunchPending())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    go.wallMs.push_back(double(wall.nsecsElapsed()) / 1e6);
    stalls.stop();
    go.stallMs.push_back(stalls.wallMs());
    go.cpuMs.push_back(stalls.cpuMs());
}

} // namespace

int main(int argc, char** argv) {
    drawOffscreenUnlessTold();
    QApplication app(argc, argv);
    const int runs = countArgument(argc, argv, 1, 11, 1);
    const int entries = countArgument(argc, argv, 2, 1000000, 1);

    QTemporaryDir temp;
    std::fprintf(stderr, "preparing %d entries...\n", entries);
    BenchWindow window;
    if (!makeBenchFolders(temp.path(), entries))
        return 2;
    // An emulator that plays for 3 s and ends well: nothing to tell after it.
    const QString emulator = QDir(temp.path()).filePath(QStringLiteral("emu/vx"));
    QFile script(emulator);
    if (!script.open(QIODevice::WriteOnly) || script.write("#!/bin/sh\nexec sleep 3\n") <= 0)
        return 2;
    script.close();
    if (!QFile::setPermissions(emulator, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) ||
        !saveEmulatorLocation(QFile::encodeName(emulator)).ok() ||
        !window.openPrepared(temp.path()))
        return 2;
    LauncherWindow& dlg = *window.dlg;
    // A box a pick or GO! shows is answered as it opens.
    QTimer answer;
    answer.setInterval(1);
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            std::fprintf(stderr, "closed a box: %s\n", qPrintable(modal->windowTitle()));
            modal->close();
        }
    });
    answer.start();
    ListBox& list = *dlg.listBox(ResId::RomList);
    list.pickRow(list.count() / 2);
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();

    // The first GO! saves the profile, vx.ini and the launch record (each
    // synced, on the window's thread); the next ones have nothing to save.
    Go first;
    setEmulatorWaiter(QByteArray(VELK_WAITER_PATH), QByteArray(VELK_EXE_PATH));
    goOnce(dlg, first);
    Go through;
    Go direct;
    for (int run = 0; run < runs; ++run) {
        setEmulatorWaiter(QByteArray(VELK_WAITER_PATH), QByteArray(VELK_EXE_PATH));
        goOnce(dlg, through);
        setEmulatorWaiter(QByteArray(), QByteArray());
        goOnce(dlg, direct);
    }
    // The last games' runs are recorded before their folder goes.
    QElapsedTimer played;
    played.start();
    while (played.elapsed() < 4000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!dlg.text(ResId::StatusLine).startsWith(QLatin1String("Started")))
        std::fprintf(stderr, "the status line: %s\n", qPrintable(dlg.text(ResId::StatusLine)));

    std::printf("GO! in a window listing %d entries, %d runs\n", entries, runs);
    std::printf("the first GO!, its saves made, through the waiter: longest stall %.1f ms "
                "(CPU %.1f ms), click to started %.1f ms\n",
                first.stallMs[0], first.cpuMs[0], first.wallMs[0]);
    std::printf("| start | longest stall, worst | median | in CPU time, worst | click to started, "
                "median |\n|---|---:|---:|---:|---:|\n");
    for (const auto& [name, go] :
         {std::pair<const char*, const Go&>{"forked twice, no waiter (before)", direct},
          std::pair<const char*, const Go&>{"through velk-waiter", through}})
        std::printf("| %s | %.1f ms | %.1f ms | %.1f ms | %.1f ms |\n", name, Go::worst(go.stallMs),
                    Go::median(go.stallMs), Go::worst(go.cpuMs), Go::median(go.wallMs));
    for (const auto& [name, go] :
         {std::pair<const char*, const Go&>{"forked twice", direct},
          std::pair<const char*, const Go&>{"through the waiter", through}}) {
        std::printf("%s, each run's longest stall:", name);
        for (const double ms : go.stallMs)
            std::printf(" %.1f", ms);
        std::printf(" ms\n");
    }
    std::printf("\ngoal: GO! stalls the window no more than a frame (16 ms): %.1f ms at worst\n",
                Go::worst(through.stallMs));
    return 0;
}
