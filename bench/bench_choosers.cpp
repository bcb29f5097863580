// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the window's thread is kept from its event loop by its three
// choosers of a path that lies in a ROM folder of ENTRIES entries (1,000,000
// unless told): "Choose ROM directory" and "Choose Eprom directory" (both
// naming that folder) and "Choose bootrom directory" (a file in it). Each chooser is
// opened, left until it has listed the folder it shows, and accepted as it
// opened; the longest gap between two turns of the event loop, from the click
// until the chooser has closed and the window's loop turns again, is the
// longest stall (a frame is 16 ms), on the wall clock and in the window
// thread's CPU time. The baseline, in the same run: the same chooser opened
// in the held folder itself (the file selected there), as the window opened
// them before (after the window's own, since a chooser is first put where
// the last one was left). Worst of RUNS.
//
//   bench_choosers [RUNS [ENTRIES]]

#include "bench_args.h"
#include "bench_dirs.h"
#include "bench_window.h"
#include "loop_stalls.h"

#include "res/resource_ids.h"
#include "ui/layer/choosers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

struct Stall {
    double wallMs = 0;
    double cpuMs = 0;
    double openMs = 0; // the click to the chooser's folder listed
    QString answer;    // the path the chooser answered

    void worst(const Stall& other) {
        wallMs = std::max(wallMs, other.wallMs);
        cpuMs = std::max(cpuMs, other.cpuMs);
        openMs = std::max(openMs, other.openMs);
        answer = other.answer;
    }
};

// Accepts each file dialog once it has listed the folder it shows.
class DialogDriver : public QObject {
public:
    bool closed = false;
    double listedAtMs = 0;
    const LoopStalls* clock = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QFileDialog*>(watched);
        if (dialog && event->type() == QEvent::Show) {
            auto* files = dialog->findChild<QFileSystemModel*>();
            connect(files, &QFileSystemModel::directoryLoaded, dialog,
                    [this, dialog, files](const QString& path) {
                        if (QDir(path) != QDir(files->rootPath()))
                            return;
                        listedAtMs = clock->sinceStartMs();
                        QTimer::singleShot(0, dialog,
                                           [dialog] { static_cast<QDialog*>(dialog)->accept(); });
                    });
        } else if (dialog && event->type() == QEvent::Hide) {
            closed = true;
        }
        return false;
    }
};

Stall measure(const std::function<QString()>& open) {
    DialogDriver driver;
    qApp->installEventFilter(&driver);
    LoopStalls stalls;
    driver.clock = &stalls;
    Stall stall;
    stall.answer = open();
    stalls.mark();
    while (!driver.closed)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    stalls.stop();
    qApp->removeEventFilter(&driver);
    stall.wallMs = stalls.wallMs();
    stall.cpuMs = stalls.cpuMs();
    stall.openMs = driver.listedAtMs;
    return stall;
}

bool setLine(const QString& file, const QByteArray& key, const QByteArray& value) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QList<QByteArray> lines = in.readAll().split('\n');
    in.close();
    for (QByteArray& line : lines) {
        if (line.startsWith(key + '\t'))
            line = key + "\t\t" + value;
    }
    QFile out(file);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(lines.join('\n')) > 0;
}

} // namespace

int main(int argc, char** argv) {
    drawOffscreenUnlessTold();
    QApplication app(argc, argv);
    const int runs = countArgument(argc, argv, 1, 3, 1);
    const int entries = countArgument(argc, argv, 2, 1000000, 0);

    QTemporaryDir temp;
    std::fprintf(stderr, "preparing %d entries...\n", entries);
    const QString roms = QDir(temp.path()).filePath(QStringLiteral("roms"));
    const QString bootrom = QDir(roms).filePath(QStringLiteral("jagboot.rom"));
    const QString config = QDir(temp.path()).filePath(QStringLiteral("emu/vx.ini"));
    QFile boot(bootrom);
    if (!makeBenchFolders(temp.path(), entries) || !boot.open(QIODevice::WriteOnly) ||
        !setLine(config, "EepromPath", QFile::encodeName(roms)) ||
        !setLine(config, "BootromPath", QFile::encodeName(bootrom)))
        return 2;
    boot.close();
    BenchWindow window;
    if (!window.openPrepared(temp.path()))
        return 2;
    LauncherWindow& dlg = *window.dlg;

    struct Case {
        const char* name;
        int button;
        bool folder;
        Stall before, after;
    };
    Case cases[] = {{"Choose ROM directory", ResId::ChooseRomDirectory, true, {}, {}},
                    {"Choose Eprom directory", ResId::ChooseEeprom, true, {}, {}},
                    {"Choose bootrom directory", ResId::ChooseBootrom, false, {}, {}}};
    const auto fieldOf = [](const Case& c) {
        return c.button == ResId::ChooseRomDirectory ? ResId::RomDirField
               : c.button == ResId::ChooseEeprom     ? ResId::EepromField
                                                     : ResId::BootromField;
    };
    for (int run = 0; run < runs; ++run) {
        for (Case& c : cases) {
            const QString held = dlg.text(fieldOf(c));
            c.after.worst(measure([&] {
                dlg.button(c.button)->click();
                return QString();
            }));
            c.after.answer = dlg.text(fieldOf(c)).trimmed();
            if (c.after.answer != held.trimmed())
                std::fprintf(stderr, "%s changed the path: %s\n", c.name,
                             qPrintable(c.after.answer));
            // The ROM folder chosen again is listed again.
            waitForRefill(dlg);
        }
        for (Case& c : cases) {
            c.before.worst(measure([&] {
                const ChooserAnswer answer =
                    c.folder ? chooseFolder(nullptr, QStringLiteral("before"), 511, {roms, {}})
                             : chooseFile(nullptr, QStringLiteral("before"), QStringLiteral("rom"),
                                          QStringLiteral("bootrom file"), 511, {roms, bootrom});
                return QString::fromUtf8(answer.path);
            }));
        }
        // A chooser opens first where the last one was left: these were left
        // in the ROM folder. One opened and closed in its parent, untimed,
        // leaves the next run as a window's own choosers leave it.
        measure([&] {
            chooseFolder(nullptr, QStringLiteral("between runs"), 511, {temp.path(), {}});
            return QString();
        });
    }

    std::printf("the window's choosers of a path in a folder of %d entries, worst of %d runs\n",
                entries, runs);
    std::printf("| chooser | opened in | longest stall | in CPU time | click to listed | "
                "answered |\n|---|---|---:|---:|---:|---|\n");
    double slowest = 0;
    for (const Case& c : cases) {
        std::printf("| %s | the held folder (before) | %.1f ms | %.1f ms | %.1f ms | %s |\n",
                    c.name, c.before.wallMs, c.before.cpuMs, c.before.openMs,
                    qPrintable(c.before.answer));
        std::printf("| %s | as the window opens it | %.1f ms | %.1f ms | %.1f ms | %s |\n", c.name,
                    c.after.wallMs, c.after.cpuMs, c.after.openMs,
                    qPrintable(c.after.answer.trimmed()));
        slowest = std::max(slowest, c.after.wallMs);
    }
    std::printf("\ngoal: no stall longer than a frame (16 ms): the slowest %.1f ms\n", slowest);
    return 0;
}
