// Start-up of the launcher, whole process, to its main window shown, against
// a bare dialog of the same size that does nothing, on ROM directories of 0 to
// 1,000,000 entries (60% images, 20% archives, 20% other files); with the peak
// memory (maximum resident set) of each child. Runs alternate launcher and
// dialog; each figure is the median of RUNS after one warm-up run each. The
// CPU columns (the child's user and system time) tell the work apart from
// waiting on a busy machine.
//
//   xvfb-run -a bench_startup [RUNS [LARGEST]]
//
// The children are bench_velk_shown (the launcher's own main) and
// bench_bare_dialog, both ending the moment their window is painted.

#include "bench_dirs.h"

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
    double ms = 0;
    double cpuMs = 0; // user and system time of the child alone
    double peakMiB = 0;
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
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && run.out.startsWith("shown ");
}

struct Row {
    int entries;
    double launcherMs, bareMs, launcherCpuMs, bareCpuMs, launcherMiB, bareMiB;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const int largest = argc > 2 ? std::atoi(argv[2]) : 1000000;
    const QString binDir = QCoreApplication::applicationDirPath();
    const QString launcher = binDir + QStringLiteral("/bench_velk_shown");
    const QString bare = binDir + QStringLiteral("/bench_bare_dialog");

    QTemporaryDir temp;
    // The children's own runtime directory, as a desktop session gives one.
    const QString runtime = temp.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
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

    // The bare dialog takes the size the launcher's window shows at.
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
        std::vector<double> lMs, bMs, lCpu, bCpu, lMiB, bMiB;
        for (int r = 0; r <= runs; ++r) {
            ChildRun l, b;
            if (!runChild(launcher, {}, emu, outFile, l) ||
                !l.out.contains("Galedrift Front-End") ||
                !runChild(bare, bareArgs, emu, outFile, b)) {
                std::fprintf(stderr, "a child failed at %d entries\n", n);
                return 2;
            }
            if (r == 0) // warms the caches
                continue;
            lMs.push_back(l.ms);
            bMs.push_back(b.ms);
            lCpu.push_back(l.cpuMs);
            bCpu.push_back(b.cpuMs);
            lMiB.push_back(l.peakMiB);
            bMiB.push_back(b.peakMiB);
        }
        rows.push_back(
            {n, median(lMs), median(bMs), median(lCpu), median(bCpu), median(lMiB), median(bMiB)});
        std::fprintf(stderr, "%d entries done\n", n);
    }
    QDir::setCurrent(temp.path());

    std::printf("start-up to the main window shown, window %s, median of %d runs, platform %s\n",
                probe.out.split(' ').value(1).constData(), runs,
                qEnvironmentVariableIsSet("QT_QPA_PLATFORM")
                    ? qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM"))
                    : "default");
    std::printf("| entries | launcher | bare dialog | ratio | CPU launcher | CPU bare | CPU ratio "
                "| peak memory | above bare | CPU per entry |\n"
                "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    const Row& empty = rows.front();
    // From CPU time: the wall time of one start swings by more than a large
    // library adds while the machine is shared.
    auto costPerEntryUs = [&](const Row& row) {
        return row.entries ? (row.launcherCpuMs - empty.launcherCpuMs) * 1000.0 / row.entries : 0.0;
    };
    for (const Row& row : rows) {
        std::printf(
            "| %d | %.1f ms | %.1f ms | %.2fx | %.1f ms | %.1f ms | %.2fx | %.1f MiB | %+.1f "
            "MiB |",
            row.entries, row.launcherMs, row.bareMs, row.launcherMs / row.bareMs, row.launcherCpuMs,
            row.bareCpuMs, row.launcherCpuMs / row.bareCpuMs, row.launcherMiB,
            row.launcherMiB - row.bareMiB);
        if (row.entries)
            std::printf(" %.2f us |\n", costPerEntryUs(row));
        else
            std::printf(" |\n");
    }

    std::printf("\ngoals:\n");
    std::printf("  empty directory within 1.3x the bare dialog: %.2fx\n",
                empty.launcherMs / empty.bareMs);
    for (const Row& row : rows) {
        if (row.entries == 100000) {
            std::printf("  100,000 entries within 2x: %.2fx\n", row.launcherMs / row.bareMs);
            std::printf("  100,000 entries at most 15 MiB above the bare dialog: %+.1f MiB\n",
                        row.launcherMiB - row.bareMiB);
        }
    }
    if (rows.size() == 5) {
        std::printf("  CPU per entry 100,000 -> 1,000,000 grows at most 30%%: %+.0f%%\n",
                    (costPerEntryUs(rows[4]) / costPerEntryUs(rows[3]) - 1) * 100);
    }
    return 0;
}
