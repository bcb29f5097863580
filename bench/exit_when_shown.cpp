// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into the start-up benchmark's baseline children only: once the first
// top-level window has been exposed and painted, it prints
// "shown WIDTHxHEIGHT NS TITLE" (NS: monotonicNs() then) and ends the process
// on the spot.

#include "monotonic_ns.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

namespace {

class ExitWhenShown : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window && window->isExposed() && !seen_) {
            seen_ = true;
            // Queued: the expose is painted and flushed before this runs.
            QMetaObject::invokeMethod(
                this,
                [window] {
                    std::printf("shown %dx%d %lld %s\n", window->width(), window->height(),
                                monotonicNs(), qPrintable(window->title()));
                    std::fflush(stdout);
                    ::_exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool seen_ = false;
};

void installExitWhenShown() {
    QCoreApplication::instance()->installEventFilter(
        new ExitWhenShown(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installExitWhenShown)
