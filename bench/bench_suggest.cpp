// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// `velk --launch NAME` in a ROM folder of ENTRIES entries (1,000,000 unless
// told; bench_dirs.h's names, "Game 9e3779b1 1.jag"), for the names that
// make it list the folder: a name in another letter case (which it starts)
// and a misspelt one (which it refuses, naming the closest images). Beside
// them, in the same run, the exact name (no listing) and bench_list_dir, a C
// program reading the folder's entries and nothing more: what any listing of
// it costs. Runs alternate; each time is the median of RUNS after one warm-up
// each. Prints the suggestions once.
//
//   bench_suggest [RUNS [ENTRIES [OTHER_VELK]]]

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
    const QString listDir = QDir(binDir).filePath(QStringLiteral("bench_list_dir"));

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
    struct Name {
        const char* what;
        const char* name;
        int status; // the exit status it must end with
    };
    const Name names[] = {{"exact name", "Game 00000000 0.jag", 0},
                          {"another letter case", "game 00000000 0.JAG", 0},
                          {"misspelt", "Gmae 00000000 0.jag", 5}};
    struct Case {
        QString what;
        QString program;
        QStringList args;
        int status;
        bool launcher;
        std::vector<double> ms;
        QByteArray err;
    };
    std::vector<Case> cases;
    // Another build of the launcher (the code before a change), run in turn
    // with this one over the same folder.
    QStringList builds{velk};
    if (argc > 3)
        builds << QString::fromLocal8Bit(argv[3]);
    for (const Name& name : names) {
        for (const QString& build : builds) {
            const QString label =
                QStringLiteral("%1, `%2`%3")
                    .arg(QLatin1String(name.what), QLatin1String(name.name),
                         build == velk ? QString() : QStringLiteral(", ") + build);
            cases.push_back({label, build, launch(name.name), name.status, build == velk, {}, {}});
        }
    }
    cases.push_back({QStringLiteral("the folder read in C (`bench_list_dir`)"),
                     listDir,
                     {roms},
                     0,
                     false,
                     {},
                     {}});
    for (int r = 0; r <= runs; ++r) {
        for (Case& c : cases) {
            const Timed timed = run(c.program, c.args);
            if (timed.status != c.status) {
                std::fprintf(stderr, "%s ended with %d, not %d:\n%s\n", qPrintable(c.what),
                             timed.status, c.status, timed.err.constData());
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
        std::printf("| %s | %.1f ms |\n", qPrintable(c.what), ms);
        if (c.launcher)
            slowest = std::max(slowest, ms);
    }
    // The same suggestions from every build.
    for (const Case& c : cases) {
        if (c.status == 5)
            std::printf("\n%s:\n%s", qPrintable(c.what), c.err.constData());
    }
    std::printf("\ngoal: every name within 300 ms: slowest %.1f ms (%.2fx the folder read in C)\n",
                slowest, slowest / median(cases.back().ms));
    return 0;
}
