// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into bench_velk_shown only, never into the launcher itself: once the
// main window has been exposed and painted it prints
// "shown WIDTHxHEIGHT NS TITLE"; once its ROM list holds the scan's names and
// is painted, "listed NS ROWS BYTES" (NS: monotonicNs() then; the names it
// holds and their bytes); then it ends the process
// on the spot.

#include "monotonic_ns.h"
#include "res/resource_ids.h"
#include "ui/launcher_window.h"
#include "ui/layer/list_box.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

namespace {

// "listed NS ROWS BYTES": when, how many names the list holds, and their bytes.
[[noreturn]] void printListedAndExit(const LauncherWindow* dlg) {
    const long long now = monotonicNs();
    long long rows = 0;
    long long bytes = 0;
    if (const ListBox* list = dlg ? dlg->listBox(ResId::RomList) : nullptr) {
        rows = list->count();
        for (int row = 0; row < list->count(); ++row)
            bytes += list->text(row).size();
    }
    std::printf("listed %lld %lld %lld\n", now, rows, bytes);
    std::fflush(stdout);
    ::_exit(0);
}

class ExitWhenListed : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window && window->isExposed() && !seen_) {
            seen_ = true;
            // Queued: the expose is painted and flushed before this runs.
            QMetaObject::invokeMethod(
                this, [this, window] { shown(window); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void shown(QWindow* window) {
        std::printf("shown %dx%d %lld %s\n", window->width(), window->height(), monotonicNs(),
                    qPrintable(window->title()));
        std::fflush(stdout);
        LauncherWindow* dlg = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* main = qobject_cast<LauncherWindow*>(widget))
                dlg = main;
        }
        if (!dlg || !dlg->isScanningRoms())
            printListedAndExit(dlg);
        connect(dlg, &LauncherWindow::romScanFinished, this, [dlg] {
            // The list's first rows painted, then out.
            dlg->repaint();
            printListedAndExit(dlg);
        });
    }

    bool seen_ = false;
};

void installExitWhenListed() {
    QCoreApplication::instance()->installEventFilter(
        new ExitWhenListed(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installExitWhenListed)
