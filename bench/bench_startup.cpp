// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the launcher, whole process, against two baselines of the same
// size that do nothing: a bare dialog, and a dialog with the main window's own
// 41 controls, texts, fonts and icon and the filter field over its ROM list
// (what showing that window costs in Qt);
// on ROM directories of 0 to 1,000,000 entries (60% images, 20% archives, 20%
// other files). For the launcher two times: to its window shown, and to its
// ROM list filled (the scan runs beside the window). With each child's peak
// memory (maximum resident set) and CPU time (user and system, which tell
// the work apart from waiting on a busy machine). Runs alternate the three
// children; each figure is the median of RUNS after one warm-up run each.
//
//   xvfb-run -a bench_startup [RUNS [LARGEST]]
//
// The children are bench_velk_shown (the launcher's own main),
// bench_controls_dialog and bench_bare_dialog, each ending once done, all in
// the same environment and under the same rule for the session bus.

#include "bench_dirs.h"
#include "monotonic_ns.h"
#include "ui/session_bus.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

struct ChildRun {
    double ms = 0;       // spawn to reaped
    double shownMs = 0;  // spawn to the window shown, as the child tells
    double listedMs = 0; // spawn to the ROM list filled (the launcher only)
    double cpuMs = 0;    // user and system time of the child alone
    double peakMiB = 0;
    long long listedRows = 0;  // names in the launcher's list
    long long listedBytes = 0; // and their bytes
    QByteArray out;
};

// Runs program in dir, its stdout into a file; times it from spawn to reaped.
bool runChild(const QString& program, const QStringList& args, const QString& dir,
              const QString& outFile, ChildRun& run) {
    const QByteArray exe = QFile::encodeName(program);
    const QByteArray out = QFile::encodeName(outFile);
    std::vector<QByteArray> argBytes{exe};
    for (const QString& arg : args)
        argBytes.push_back(arg.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& arg : argBytes)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    QDir::setCurrent(dir);
    QElapsedTimer timer;
    timer.start();
    const long long spawnNs = monotonicNs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, exe.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return false;
    run.ms = timer.nsecsElapsed() / 1e6;
    run.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    run.peakMiB = usage.ru_maxrss / 1024.0; // KiB on Linux
    QFile file(outFile);
    run.out = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // "shown WxH NS TITLE", then for the launcher "listed NS".
    for (const QByteArray& line : run.out.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.value(0) == "shown")
            run.shownMs = (words.value(2).toLongLong() - spawnNs) / 1e6;
        else if (words.value(0) == "listed") {
            run.listedMs = (words.value(1).toLongLong() - spawnNs) / 1e6;
            run.listedRows = words.value(2).toLongLong();
            run.listedBytes = words.value(3).toLongLong();
        }
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && run.out.startsWith("shown ") &&
           run.shownMs > 0;
}

struct Row {
    int entries;
    double shownMs, listedMs, controlsMs, bareMs;
    double launcherCpuMs, controlsCpuMs, bareCpuMs;
    double launcherMiB, controlsMiB;
    long long listedRows, listedBytes;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const int largest = argc > 2 ? std::atoi(argv[2]) : 1000000;
    const QString binDir = QCoreApplication::applicationDirPath();
    const QString launcher = binDir + QStringLiteral("/bench_velk_shown");
    const QString bare = binDir + QStringLiteral("/bench_bare_dialog");
    const QString controls = binDir + QStringLiteral("/bench_controls_dialog");

    QTemporaryDir temp;
    // The children's own runtime directory, as a desktop session gives one.
    const QString runtime = temp.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    // Every child under the launcher's own rule for the session bus: where
    // none runs, none is asked for. The launcher applies it to itself; a
    // dialog left without it would start a bus on demand (dbus-launch), be
    // timed for it and leave it running, with its files in ~/.dbus.
    refuseSessionBusOnDemand();
    const QString configHome = temp.filePath(QStringLiteral("config"));
    const QString outFile = temp.filePath(QStringLiteral("child.out"));
    std::vector<int> sizes;
    for (int n : {0, 1000, 10000, 100000, 1000000}) {
        if (n <= largest)
            sizes.push_back(n);
    }
    for (int n : sizes) {
        std::fprintf(stderr, "preparing %d entries...\n", n);
        const QString roms = temp.filePath(QStringLiteral("roms_%1").arg(n));
        if (!makeRomDirectory(roms, n) ||
            !makeEmulatorDirectory(temp.filePath(QStringLiteral("emu_%1").arg(n)),
                                   QFile::encodeName(roms), configHome)) {
            std::fprintf(stderr, "cannot prepare the directories in %s\n", qPrintable(temp.path()));
            return 2;
        }
    }

    // The dialogs take the size the launcher's window shows at.
    ChildRun probe;
    if (!runChild(launcher, {}, temp.filePath(QStringLiteral("emu_0")), outFile, probe) ||
        !probe.out.contains("Galedrift Front-End")) {
        std::fprintf(stderr, "the launcher did not show its main window: %s\n",
                     probe.out.constData());
        return 2;
    }
    const QList<QByteArray> size = probe.out.split(' ').value(1).split('x');
    const QStringList bareArgs{QString::fromLatin1(size.value(0)),
                               QString::fromLatin1(size.value(1).trimmed())};

    std::vector<Row> rows;
    for (int n : sizes) {
        const QString emu = temp.filePath(QStringLiteral("emu_%1").arg(n));
        std::vector<double> shown, listed, cMs, bMs, lCpu, cCpu, bCpu, lMiB, cMiB;
        long long listedRows = 0, listedBytes = 0;
        for (int r = 0; r <= runs; ++r) {
            ChildRun l, c, b;
            if (!runChild(launcher, {}, emu, outFile, l) ||
                !l.out.contains("Galedrift Front-End") || l.listedMs <= 0 ||
                !runChild(controls, bareArgs, emu, outFile, c) ||
                !c.out.contains("Galedrift Front-End") ||
                !runChild(bare, bareArgs, emu, outFile, b)) {
                std::fprintf(stderr, "a child failed at %d entries\n", n);
                return 2;
            }
            if (r == 0) // warms the caches
                continue;
            shown.push_back(l.shownMs);
            listed.push_back(l.listedMs);
            cMs.push_back(c.shownMs);
            bMs.push_back(b.shownMs);
            lCpu.push_back(l.cpuMs);
            cCpu.push_back(c.cpuMs);
            bCpu.push_back(b.cpuMs);
            lMiB.push_back(l.peakMiB);
            cMiB.push_back(c.peakMiB);
            listedRows = l.listedRows;
            listedBytes = l.listedBytes;
        }
        rows.push_back({n, median(shown), median(listed), median(cMs), median(bMs), median(lCpu),
                        median(cCpu), median(bCpu), median(lMiB), median(cMiB), listedRows,
                        listedBytes});
        std::fprintf(stderr, "%d entries done\n", n);
    }
    QDir::setCurrent(temp.path());

    std::printf("start-up, window %s, median of %d runs, platform %s\n",
                probe.out.split(' ').value(1).constData(), runs,
                qEnvironmentVariableIsSet("QT_QPA_PLATFORM")
                    ? qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM"))
                    : "default");
    std::printf("| entries | window shown | list filled | controls dialog | bare dialog "
                "| shown / controls | shown / bare | CPU launcher | CPU controls | CPU bare "
                "| peak memory | above controls | CPU per entry | listed | per listed name "
                "| beyond the name |\n"
                "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
                "\n");
    const Row& empty = rows.front();
    // From CPU time: the wall time of one start swings by more than a large
    // library adds while the machine is shared.
    auto costPerEntryUs = [&](const Row& row) {
        return row.entries ? (row.launcherCpuMs - empty.launcherCpuMs) * 1000.0 / row.entries : 0.0;
    };
    for (const Row& row : rows) {
        std::printf("| %d | %.1f ms | %.1f ms | %.1f ms | %.1f ms | %.2fx | %.2fx | %.1f ms "
                    "| %.1f ms | %.1f ms | %.1f MiB | %+.1f MiB |",
                    row.entries, row.shownMs, row.listedMs, row.controlsMs, row.bareMs,
                    row.shownMs / row.controlsMs, row.shownMs / row.bareMs, row.launcherCpuMs,
                    row.controlsCpuMs, row.bareCpuMs, row.launcherMiB,
                    row.launcherMiB - row.controlsMiB);
        if (row.entries)
            std::printf(" %.2f us |", costPerEntryUs(row));
        else
            std::printf(" |");
        // Peak memory above the controls dialog, per name the list holds,
        // and that less the name's own bytes.
        if (row.listedRows > 0) {
            const double perName =
                (row.launcherMiB - row.controlsMiB) * 1024 * 1024 / double(row.listedRows);
            std::printf(" %lld | %.0f B | %.0f B |\n", row.listedRows, perName,
                        perName - double(row.listedBytes) / double(row.listedRows));
        } else {
            std::printf(" %lld | | |\n", row.listedRows);
        }
    }

    std::printf("\ngoals:\n");
    std::printf("  empty directory, window shown within 1.1x the controls dialog: %.2fx "
                "(bare dialog: %.2fx)\n",
                empty.shownMs / empty.controlsMs, empty.shownMs / empty.bareMs);
    for (const Row& row : rows) {
        if (row.entries == 100000)
            std::printf("  100,000 entries, window shown within 1.2x of the empty directory's: "
                        "%.2fx (%.2fx the controls dialog)\n",
                        row.shownMs / empty.shownMs, row.shownMs / row.controlsMs);
    }
    if (rows.size() == 5) {
        std::printf("  CPU per entry 100,000 -> 1,000,000 flat (grows at most 30%%): %+.0f%%\n",
                    (costPerEntryUs(rows[4]) / costPerEntryUs(rows[3]) - 1) * 100);
    }
    return 0;
}
