// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What starting the emulator costs the thread that asks for it (the window's
// at GO!), with the launcher's memory small and large (HEAP MiB allocated
// and touched, as a list of a million names and more makes it): the start
// as it was, by forking the launcher twice (startEmulatorProcess without a
// waiter), and through the waiter, spawned. Each figure is the median of
// RUNS, the four kinds alternating; the wall time of the call and its
// thread's CPU time. The emulator is /bin/true, in a scratch folder.
//
// Then the play history's read at start (readPlayHistory) of a history of
// kKeptRuns runs over 500 games, against reading the same file's bytes and
// splitting them into lines: the baseline.
//
//   bench_emulator_start [RUNS [HEAP]]

#include "bench_args.h"

#include "services/emulator_process.h"
#include "services/play_history.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

qint64 nowNs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct Times {
    std::vector<double> wallMs;
    std::vector<double> cpuMs;
};

void startOnce(bool waiter, Times& times) {
    setEmulatorWaiter(waiter ? QByteArray(VELK_WAITER_PATH) : QByteArray(),
                      QByteArray(VELK_EXE_PATH));
    const qint64 wall = nowNs(CLOCK_MONOTONIC);
    const qint64 cpu = nowNs(CLOCK_THREAD_CPUTIME_ID);
    const IoResult started = startEmulatorProcess(QByteArray("/bin/true"), "game.jag", QByteArray(),
                                                  QByteArray(), QByteArray("game.jag"));
    times.cpuMs.push_back(double(nowNs(CLOCK_THREAD_CPUTIME_ID) - cpu) / 1e6);
    times.wallMs.push_back(double(nowNs(CLOCK_MONOTONIC) - wall) / 1e6);
    if (!started)
        std::fprintf(stderr, "not started: %s\n", qPrintable(started.reason()));
}

} // namespace

int main(int argc, char** argv) {
    const int runs = countArgument(argc, argv, 1, 21, 1);
    const int heapMiB = countArgument(argc, argv, 2, 512, 1);
    QTemporaryDir dir;
    if (!dir.isValid() || !QDir::setCurrent(dir.path()) || !QDir().mkdir("VELKcfg"))
        return 1;

    Times times[2][2]; // [waiter][large]
    std::vector<char> heap;
    for (int run = 0; run < runs + 1; ++run) {
        for (int large = 0; large < 2; ++large) {
            if (large) {
                heap.assign(size_t(heapMiB) * 1024 * 1024, 0);
                std::memset(heap.data(), run, heap.size()); // resident, page by page
            } else {
                std::vector<char>().swap(heap);
            }
            for (int waiter = 0; waiter < 2; ++waiter) {
                Times once;
                startOnce(waiter != 0, once);
                if (run > 0) { // the first, a warm-up, is not counted
                    times[waiter][large].wallMs.push_back(once.wallMs[0]);
                    times[waiter][large].cpuMs.push_back(once.cpuMs[0]);
                }
            }
        }
    }
    std::vector<char>().swap(heap);
    std::printf("emulator start, median of %d, small heap against %d MiB touched:\n", runs,
                heapMiB);
    const char* names[2] = {"forked twice (before)", "waiter spawned (after)"};
    for (int waiter = 0; waiter < 2; ++waiter) {
        const double smallWall = median(times[waiter][0].wallMs);
        const double largeWall = median(times[waiter][1].wallMs);
        const double smallCpu = median(times[waiter][0].cpuMs);
        const double largeCpu = median(times[waiter][1].cpuMs);
        std::printf("  %-24s wall %7.3f ms -> %7.3f ms (%.2fx), thread CPU %7.3f ms -> %7.3f ms "
                    "(%.2fx)\n",
                    names[waiter], smallWall, largeWall, largeWall / smallWall, smallCpu, largeCpu,
                    largeCpu / smallCpu);
    }

    // The history the waiters above made is replaced by a full one.
    QByteArray text;
    for (int i = 0; i < kKeptRuns; ++i) {
        const QByteArray start =
            QByteArray("2026-") + (i % 12 < 9 ? "0" : "") + QByteArray::number(i % 12 + 1) + "-1" +
            QByteArray::number(i % 10) + "T1" + QByteArray::number(i % 10) + ":00:00.000Z";
        const QByteArray end = QByteArray(start).replace(11, 2, "20");
        text += start + '\t' + end + "\texit 0\tGame number " + QByteArray::number(i % 500) +
                " (Europe) [!].jag\n";
    }
    QFile file(QString::fromLatin1(playHistoryPath()));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return 1;
    file.close();
    std::vector<double> readMs;
    std::vector<double> baselineMs;
    int games = 0;
    for (int run = 0; run < runs + 1; ++run) {
        qint64 t = nowNs(CLOCK_MONOTONIC);
        const PlayHistory history = readPlayHistory();
        const double read = double(nowNs(CLOCK_MONOTONIC) - t) / 1e6;
        games = int(history.games.size());
        t = nowNs(CLOCK_MONOTONIC);
        QFile again(QString::fromLatin1(playHistoryPath()));
        qsizetype lines = 0;
        if (again.open(QIODevice::ReadOnly))
            lines = again.readAll().split('\n').size();
        const double baseline = double(nowNs(CLOCK_MONOTONIC) - t) / 1e6;
        if (run > 0 && lines > 0) {
            readMs.push_back(read);
            baselineMs.push_back(baseline);
        }
    }
    std::printf("play history of %d runs, %d games (%lld bytes), median of %d: read %.3f ms, "
                "the bytes read and split into lines %.3f ms (%.2fx)\n",
                kKeptRuns, games, (long long)text.size(), runs, median(readMs), median(baselineMs),
                median(readMs) / median(baselineMs));
    return 0;
}
