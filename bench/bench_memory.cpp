// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's memory across Rescans of a ROM directory of ENTRIES
// entries (1,000,000 unless told): its resident size after the first fill
// and after each of RESCANS Rescans (12 unless told), and its peak, each also
// as bytes per listed name beyond the name (above the same window over an
// empty folder, less the names' own bytes). Each window runs in a process of
// its own, twice: with the allocator as the window application sets it
// (keepFreedBlocksReturnable) and with the C library's default, in one run.
// Linux only (it reads /proc/self).
//
//   bench_memory [RESCANS [ENTRIES]]

#include "bench_args.h"
#include "bench_dirs.h"
#include "bench_window.h"

#include "res/resource_ids.h"
#include "ui/freed_memory.h"
#include "ui/layer/list_box.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

// A line of /proc/self/status in MiB ("VmRSS", "VmHWM").
double statusMiB(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

// One window over temp's folders: prints "first RSS, worst RSS after a
// Rescan, peak, names listed, their bytes" on one line.
int child(const QString& temp, int rescans) {
    BenchWindow window;
    if (!window.openPrepared(temp))
        return 2;
    const LauncherWindow& dlg = *window.dlg;
    const ListBox* list = dlg.listBox(ResId::RomList);
    const double first = statusMiB("VmRSS");
    double worst = first;
    for (int i = 0; i < rescans; ++i) {
        dlg.button(ResId::Rescan)->click();
        waitForRefill(dlg);
        worst = std::max(worst, statusMiB("VmRSS"));
    }
    std::printf("%.2f %.2f %.2f %d %lld\n", first, worst, statusMiB("VmHWM"), list->count(),
                static_cast<long long>(list->items().bytes().size()));
    return 0;
}

struct Figures {
    double first = 0, worst = 0, peak = 0;
    int listed = 0;
    double nameBytes = 0;
};

bool runChild(const char* self, const QString& temp, int rescans, bool returnable, Figures& out) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QString::fromLocal8Bit(self),
                  {QStringLiteral("--child"), temp, QString::number(rescans),
                   returnable ? QStringLiteral("returnable") : QStringLiteral("default")});
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return false;
    const QList<QByteArray> f = process.readAllStandardOutput().trimmed().split(' ');
    if (f.size() != 5)
        return false;
    out = {f[0].toDouble(), f[1].toDouble(), f[2].toDouble(), f[3].toInt(), f[4].toDouble()};
    return true;
}

} // namespace

int main(int argc, char** argv) {
    drawOffscreenUnlessTold();
    if (argc == 5 && QByteArray(argv[1]) == "--child") {
        // First, as the window application does.
        if (QByteArray(argv[4]) == "returnable")
            keepFreedBlocksReturnable();
        QApplication app(argc, argv);
        return child(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    }
    const int rescans = countArgument(argc, argv, 1, 12, 1);
    const int entries = countArgument(argc, argv, 2, 1000000, 0);
    QTemporaryDir temp;
    const QString full = temp.filePath(QStringLiteral("full"));
    const QString empty = temp.filePath(QStringLiteral("empty"));
    std::fprintf(stderr, "preparing %d entries...\n", entries);
    if (!QDir().mkpath(full) || !QDir().mkpath(empty) || !makeBenchFolders(full, entries) ||
        !makeBenchFolders(empty, 0))
        return 2;

    std::printf("the window over %d entries, %d Rescans; resident MiB, and bytes per listed name "
                "beyond the name above the window over an empty folder\n",
                entries, rescans);
    std::printf("| allocator | first fill | worst after a Rescan | worst / first | peak | "
                "beyond the name, first | worst | peak |\n|---|---:|---:|---:|---:|---:|---:|---:|"
                "\n");
    for (const bool returnable : {false, true}) {
        Figures base, f;
        if (!runChild(argv[0], empty, rescans, returnable, base) ||
            !runChild(argv[0], full, rescans, returnable, f)) {
            std::fprintf(stderr, "a window's run failed\n");
            return 2;
        }
        const double names = std::max(1, f.listed);
        const auto beyond = [&](double mib, double baseMib) {
            return (mib - baseMib) * 1048576.0 / names - f.nameBytes / names;
        };
        std::printf("| %s | %.1f MiB | %.1f MiB | %.2fx | %.1f MiB | %.0f B | %.0f B | %.0f B |\n",
                    returnable ? "as the window sets it" : "the C library's default", f.first,
                    f.worst, f.worst / f.first, f.peak, beyond(f.first, base.first),
                    beyond(f.worst, base.worst), beyond(f.peak, base.peak));
    }
    std::printf(
        "\ngoal: within 1.25x of the first fill across the Rescans, and at most 40 B a name "
        "beyond the name at any point\n");
    return 0;
}
