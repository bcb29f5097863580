// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/rom_scan_runner.h"

#include "services/background_priority.h"

#include <QMetaObject>
#include <QObject>

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

// One scan's link back to its runner. The scan's thread holds it as long as
// it runs; the runner lets go of it on cancel.
struct RomScanRunner::Ticket {
    std::atomic<bool> cancelled{false}; // cancelled, or its result handed over
    std::mutex lock;                    // guards context against the runner's end
    QObject* context = nullptr;         // null once cancelled
    std::function<void(RomScan)> done;
};

RomScanRunner::RomScanRunner(QObject* context) : context_(context) {}

RomScanRunner::~RomScanRunner() {
    cancel();
}

void RomScanRunner::start(const QByteArray& romDir, bool includeZip,
                          std::function<void(RomScan)> done) {
    cancel();
    auto ticket = std::make_shared<Ticket>();
    ticket->context = context_;
    ticket->done = std::move(done);
    current_ = ticket;
    std::thread([ticket, romDir, includeZip] {
        lowerThreadPriority();
        RomScan scan = scanRomDirectory(romDir, includeZip, &ticket->cancelled);
        const std::lock_guard<std::mutex> hold(ticket->lock);
        if (!ticket->context || ticket->cancelled)
            return;
        // Queued to the context's thread; an event for a context destroyed
        // meanwhile is dropped with it. A cancel between posting and
        // delivery is seen on arrival.
        auto result = std::make_shared<RomScan>(std::move(scan));
        QMetaObject::invokeMethod(
            ticket->context,
            [ticket, result] {
                if (ticket->cancelled.exchange(true))
                    return;
                ticket->done(std::move(*result));
            },
            Qt::QueuedConnection);
    }).detach();
}

void RomScanRunner::cancel() {
    if (!current_)
        return;
    {
        const std::lock_guard<std::mutex> hold(current_->lock);
        current_->cancelled = true;
        current_->context = nullptr;
    }
    current_.reset();
}

bool RomScanRunner::isRunning() const {
    return current_ && !current_->cancelled;
}
