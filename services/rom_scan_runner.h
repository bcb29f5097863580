// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/detached_call.h"
#include "services/rom_scan.h"

#include <QByteArray>

#include <functional>

// Runs ROM scans on a thread of their own, so that a large or unanswering
// folder never holds up the thread that asked. A result is handed to done on
// the thread of the context object, through its event loop, and only for the
// latest scan: starting another one, cancel() or the runner's end drop a scan
// still running, whose thread then finishes (or stays blocked) on its own.
// That thread is detached: a folder that never answers cannot hold up the
// end of the process either.
class RomScanRunner {
public:
    explicit RomScanRunner(QObject* context) : call_(context) {}

    void start(const QByteArray& romDir, bool includeZip, std::function<void(RomScan)> done);
    void cancel() { call_.cancel(); }
    bool isRunning() const { return call_.isRunning(); }

private:
    DetachedCall<RomScan> call_;
};
