// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// `velk --launch NAME` against bench_launch_work, a C program doing the same
// file work by hand (read vx.ini; save the profile and vx.ini, each synced;
// start /bin/true), in an emulator folder whose stored emulator is /bin/true;
// and against bench_empty_core, a Qt program that makes its QCoreApplication
// and ends, the floor of any Qt command-line program. The same launch is run
// a second time over the files the first left, as a script starting the
// same game again does: nothing is then saved (goal: within 1.6x the empty
// program).
// Runs alternate; each time is the median of RUNS after one warm-up each.
// Every run starts from the same files: vx.ini as prepared, no profile and no
// launch record. Where strace is on the PATH, one more run of each under it
// counts the system calls and the syncs (file and folder), which is what
// separates the two.
//
//   bench_launch [RUNS]

#include "bench_dirs.h"

#include "services/location_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Counts {
    long calls = -1;
    long syncs = -1;
    QMap<QByteArray, long> byName;
};

// The syscall summary of one run under strace -f -c.
Counts countCalls(const QString& strace, const QString& program, const QStringList& args,
                  const QString& out) {
    Counts counts;
    QStringList all{QStringLiteral("-f"), QStringLiteral("-c"), QStringLiteral("-o"), out, program};
    all += args;
    if (QProcess::execute(strace, all) != 0)
        return counts;
    QFile file(out);
    if (!file.open(QIODevice::ReadOnly))
        return counts;
    long syncs = 0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() < 4)
            continue;
        const QByteArray name = words.last();
        // "% time seconds usecs/call calls [errors] syscall"
        const long calls = words.value(3).toLong();
        if (name == "total")
            counts.calls = calls;
        else if (!name.startsWith('-'))
            counts.byName[name] = calls;
        if (name == "fsync" || name == "fdatasync")
            syncs += calls;
    }
    counts.syncs = syncs;
    return counts;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const QString binDir = QCoreApplication::applicationDirPath();
    const QString velk = QDir(binDir).filePath(QStringLiteral("../app/velk"));
    const QString work = QDir(binDir).filePath(QStringLiteral("bench_launch_work"));
    const QString emptyCore = QDir(binDir).filePath(QStringLiteral("bench_empty_core"));

    QTemporaryDir temp;
    const QString emu = temp.filePath(QStringLiteral("emu"));
    if (!makeBenchFolders(temp.path(), 10))
        return 2;
    if (!saveEmulatorLocation("/bin/true")) {
        std::fprintf(stderr, "cannot store the emulator in %s\n", qPrintable(temp.path()));
        return 2;
    }
    const QString game = QStringLiteral("Game 00000000 0.jag");
    const QStringList velkArgs{QStringLiteral("-C"), emu, QStringLiteral("--launch"), game};
    const QStringList workArgs{QStringLiteral("Game 00000000 0.pti")};

    // Each run starts from the same files, so that each has the same saves to
    // make: vx.ini as prepared (which a launch rewrites in full), no profile
    // and no launch record.
    QFile config(QDir(emu).filePath(QStringLiteral("vx.ini")));
    if (!config.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(config.fileName()));
        return 2;
    }
    const QByteArray prepared = config.readAll();
    config.close();
    const auto reset = [&] {
        QFile::remove(QDir(emu).filePath(QStringLiteral("VELKcfg/Game 00000000 0.pti")));
        QFile::remove(QDir(emu).filePath(QStringLiteral("VELKcfg/last-launch")));
        QFile::remove(config.fileName());
        if (!config.open(QIODevice::WriteOnly) || config.write(prepared) != prepared.size())
            std::exit(2);
        config.close();
    };

    // Each launch's emulator (/bin/true) ends at once, and its run is then
    // recorded under the folder's lock: the next launch starts once that is
    // done, as a script's next game starts after the last one was played.
    const QString history = QDir(emu).filePath(QStringLiteral("VELKcfg/play-history"));
    qsizetype recorded = 0;
    const auto waitForRecord = [&] {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            QFile file(history);
            const qsizetype runs = file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : 0;
            if (runs > recorded || waited.elapsed() > 3000) {
                recorded = runs;
                return;
            }
            QThread::usleep(500);
        }
    };

    std::vector<double> velkMs, againMs, workMs, coreMs;
    for (int run = 0; run <= runs; ++run) {
        reset();
        QElapsedTimer timer;
        timer.start();
        if (QProcess::execute(velk, velkArgs) != 0) {
            std::fprintf(stderr, "velk --launch failed\n");
            return 2;
        }
        const double v = timer.nsecsElapsed() / 1e6;
        waitForRecord();
        timer.restart();
        if (QProcess::execute(velk, velkArgs) != 0) {
            std::fprintf(stderr, "velk --launch failed\n");
            return 2;
        }
        const double a = timer.nsecsElapsed() / 1e6;
        waitForRecord();
        reset();
        QProcess worker;
        worker.setWorkingDirectory(emu);
        timer.restart();
        worker.start(work, workArgs);
        if (!worker.waitForFinished() || worker.exitCode() != 0) {
            std::fprintf(stderr, "bench_launch_work failed\n");
            return 2;
        }
        const double w = timer.nsecsElapsed() / 1e6;
        timer.restart();
        if (QProcess::execute(emptyCore, {}) != 0) {
            std::fprintf(stderr, "bench_empty_core failed\n");
            return 2;
        }
        const double c = timer.nsecsElapsed() / 1e6;
        if (run > 0) {
            velkMs.push_back(v);
            againMs.push_back(a);
            workMs.push_back(w);
            coreMs.push_back(c);
        }
    }
    const double v = median(velkMs);
    const double a = median(againMs);
    const double w = median(workMs);
    const double c = median(coreMs);

    Counts velkCalls, workCalls;
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (!strace.isEmpty()) {
        reset();
        velkCalls = countCalls(strace, velk, velkArgs, temp.filePath(QStringLiteral("velk.calls")));
        reset();
        QDir::setCurrent(emu);
        workCalls = countCalls(strace, work, workArgs, temp.filePath(QStringLiteral("work.calls")));
    }

    std::printf("velk --launch against the same file work in C, median of %d runs\n", runs);
    std::printf("| | wall time | system calls | syncs |\n|---|---:|---:|---:|\n");
    std::printf("| `velk --launch` | %.1f ms | %ld | %ld |\n", v, velkCalls.calls, velkCalls.syncs);
    std::printf("| C program | %.1f ms | %ld | %ld |\n", w, workCalls.calls, workCalls.syncs);
    std::printf("| velk / C program | %.2f | | |\n", v / w);
    std::printf("| `velk --launch` again, nothing to save | %.1f ms | | |\n", a);
    std::printf("| empty QCoreApplication program | %.1f ms | | |\n", c);
    std::printf("| velk again / empty QCoreApplication program | %.2f | | |\n", a / c);
    // The calls velk makes most beyond the C program's.
    std::vector<std::pair<long, QByteArray>> extra;
    for (auto it = velkCalls.byName.cbegin(); it != velkCalls.byName.cend(); ++it)
        extra.push_back({it.value() - workCalls.byName.value(it.key()), it.key()});
    std::sort(extra.begin(), extra.end(), [](const auto& a, const auto& b) { return a > b; });
    if (!extra.empty()) {
        std::printf("\nsystem calls velk makes beyond the C program's, most first:");
        for (size_t i = 0; i < extra.size() && i < 10; ++i)
            std::printf(" %s %+ld%s", extra[i].second.constData(), extra[i].first,
                        i + 1 < extra.size() && i < 9 ? "," : "\n");
    }
    std::printf("\ngoal: velk --launch within 1.6x the empty QCoreApplication program: %.2fx "
                "(%.2fx with its saves)\n",
                a / c, v / c);
    return 0;
}
