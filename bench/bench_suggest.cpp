// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// `velk --launch NAME` in a ROM folder of ENTRIES entries (1,000,000 unless
// told; bench_dirs.h's names, "Game 9e3779b1 1.jag"), for the names that
// make it list the folder: a name in another letter case (which it starts)
// and a misspelt one (which it refuses, naming the closest images). Beside
// them, in the same run, the exact name (no listing) and `find` listing the
// folder's images, what any listing costs. Runs alternate; each time is the
// median of RUNS after one warm-up each. Prints the suggestions once.
//
//   bench_suggest [RUNS [ENTRIES]]

#include "bench_args.h"
#include "bench_dirs.h"

#include "services/location_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

struct Timed {
    double ms = 0;
    int status = -1;
    QByteArray err;
};

Timed run(const QString& program, const QStringList& args) {
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(program, args);
    process.waitForFinished(-1);
    Timed timed;
    timed.ms = timer.nsecsElapsed() / 1e6;
    timed.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    timed.err = process.readAllStandardError();
    return timed;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = countArgument(argc, argv, 1, 5, 1);
    const int entries = countArgument(argc, argv, 2, 1000000, 10);
    const QString binDir = QCoreApplication::applicationDirPath();
    const QString velk = QDir(binDir).filePath(QStringLiteral("../app/velk"));

    QTemporaryDir temp;
    std::fprintf(stderr, "preparing %d entries...\n", entries);
    if (!makeBenchFolders(temp.path(), entries))
        return 2;
    if (!saveEmulatorLocation("/bin/true")) {
        std::fprintf(stderr, "cannot store the emulator in %s\n", qPrintable(temp.path()));
        return 2;
    }
    const QString emu = temp.filePath(QStringLiteral("emu"));
    const QString roms = temp.filePath(QStringLiteral("roms"));
    const auto launch = [&](const char* name) {
        return QStringList{QStringLiteral("-C"), emu, QStringLiteral("--launch"),
                           QString::fromLatin1(name)};
    };
    // Entry 0 of the folder is "Game 00000000 0.jag".
    struct Case {
        const char* what;
        QString program;
        QStringList args;
        int status; // the exit status it must end with
        std::vector<double> ms;
        QByteArray err;
    };
    std::vector<Case> cases{
        {"exact name, `Game 00000000 0.jag`", velk, launch("Game 00000000 0.jag"), 0, {}, {}},
        {"another letter case, `game 00000000 0.JAG`",
         velk,
         launch("game 00000000 0.JAG"),
         0,
         {},
         {}},
        {"misspelt, `Gmae 00000000 0.jag`", velk, launch("Gmae 00000000 0.jag"), 5, {}, {}},
        {"`find ROMS -maxdepth 1 -iname '*.jag'`",
         QStringLiteral("find"),
         {roms, QStringLiteral("-maxdepth"), QStringLiteral("1"), QStringLiteral("-iname"),
          QStringLiteral("*.jag")},
         0,
         {},
         {}},
    };
    for (int r = 0; r <= runs; ++r) {
        for (Case& c : cases) {
            const Timed timed = run(c.program, c.args);
            if (timed.status != c.status) {
                std::fprintf(stderr, "%s ended with %d, not %d:\n%s\n", c.what, timed.status,
                             c.status, timed.err.constData());
                return 2;
            }
            c.err = timed.err;
            if (r > 0) // the first warms the caches
                c.ms.push_back(timed.ms);
        }
    }
    std::printf("velk --launch in a folder of %d entries, median of %d runs\n", entries, runs);
    std::printf("| name | wall time |\n|---|---:|\n");
    double slowest = 0;
    for (Case& c : cases) {
        const double ms = median(c.ms);
        std::printf("| %s | %.1f ms |\n", c.what, ms);
        if (c.program == velk)
            slowest = std::max(slowest, ms);
    }
    std::printf("\nthe misspelt name's message:\n%s", cases[2].err.constData());
    std::printf("\ngoal: every name within 300 ms: slowest %.1f ms\n", slowest);
    return 0;
}
