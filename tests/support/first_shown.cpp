// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "first_shown.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <utility>

namespace {

// Filters the events of the whole application and queues the action once, for the first QWindow
// that is exposed when an Expose event reaches it.
class FirstShown : public QObject {
public:
    FirstShown(std::function<void(QWindow*)> action, QObject* parent)
        : QObject(parent), action_(std::move(action)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWindow*>(watched);
        // Expose is also sent when a window stops being exposed, hence the isExposed() test.
        if (event->type() == QEvent::Expose && window && window->isExposed() && !seen_) {
            seen_ = true;
            // Queued: the expose is painted and flushed before this runs.
            QMetaObject::invokeMethod(
                this, [this, window] { action_(window); }, Qt::QueuedConnection);
        }
        // Returning true would keep the expose from the window, which would then not paint.
        return false;
    }

private:
    std::function<void(QWindow*)> action_;
    bool seen_ = false;
};

} // namespace

void whenFirstShown(std::function<void(QWindow*)> action) {
    QCoreApplication* app = QCoreApplication::instance();
    // The application must already exist; as parent, it owns the filter.
    app->installEventFilter(new FirstShown(std::move(action), app));
}
