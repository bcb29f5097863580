// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench_window.h"

#include "bench_dirs.h"

#include "res/resource_ids.h"
#include "ui/layer/list_box.h"

#include <QApplication>
#include <QDir>
#include <QFile>

// Sets up a launcher window on prepared folders and returns only once its list has settled, so
// later timings exclude start-up work.
bool BenchWindow::open(const QString& temp, int entries) {
    return makeBenchFolders(temp, entries) && openPrepared(temp);
}

bool BenchWindow::openPrepared(const QString& temp) {
    // Set before LauncherApp is constructed, so settings looked up through it come from temp; it
    // stays set for the whole process.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(QDir(temp).filePath(QStringLiteral("config"))));
    if (!QDir::setCurrent(QDir(temp).filePath(QStringLiteral("emu"))))
        return false;
    records = std::make_unique<LauncherApp>();
    dlg = std::make_unique<LauncherWindow>(records->session);
    dlg->show();
    waitForRefill(*dlg);
    return true;
}

void waitForRefill(const LauncherWindow& dlg) {
    // The listing runs beside the window; its names arrive as an event.
    while (dlg.isScanningRoms())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const ListBox* list = dlg.listBox(ResId::RomList);
    // An empty list gives row -1, an invalid index, so the loop below ends after one pass.
    const QModelIndex last = list->model()->index(list->count() - 1, 0);
    do
        QApplication::processEvents();
    while (last.isValid() && list->visualRect(last).isNull());
    // One more turn handles paint events still queued when the last row got its place.
    QApplication::processEvents();
}
