// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMetaObject>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

// Asks the file system something on a thread of its own, so that a folder
// that takes long, or lies on a share that stopped answering, cannot hold the
// thread that asked (the window's). The answer is handed to done on the
// context object's thread, through its event loop, and only while it is
// wanted: with a wait bound, done gets the fallback instead once the bound
// has passed without an answer; start() again, cancel() or this object's end
// drop an answer still out, and work sees cancelled set. Its thread is
// detached: left blocked on a stalled share, it ends on its own, or with the
// process, and holds nothing of the caller's. The context must outlive this
// object (it owns it, or the object it is a member of).
template <typename Answer> class DetachedCall {
public:
    using Work = std::function<Answer(const std::atomic<bool>& cancelled)>;

    explicit DetachedCall(QObject* context) : context_(context) {}
    ~DetachedCall() { cancel(); }
    DetachedCall(const DetachedCall&) = delete;
    DetachedCall& operator=(const DetachedCall&) = delete;

    // Runs work; a call already out is dropped first.
    void start(Work work, std::function<void(Answer)> done) {
        begin(std::move(work), std::move(done));
    }
    // The same, with done given fallback once waitMs have passed without an answer.
    void start(Work work, int waitMs, Answer fallback, std::function<void(Answer)> done) {
        const std::shared_ptr<Ticket> ticket = begin(std::move(work), std::move(done));
        QTimer::singleShot(waitMs, context_, [ticket, fallback = std::move(fallback)]() mutable {
            if (ticket->owner)
                ticket->owner->finish(ticket, std::move(fallback));
        });
    }
    void cancel() {
        if (!current_)
            return;
        {
            const std::lock_guard<std::mutex> hold(current_->lock);
            current_->cancelled = true;
            current_->context = nullptr;
        }
        current_->owner = nullptr;
        current_.reset();
    }
    bool isRunning() const { return bool(current_); }

private:
    // One call's link back to its caller. The call's thread holds it as long
    // as it runs; the caller lets go of it once answered, timed out or
    // cancelled.
    struct Ticket {
        std::atomic<bool> cancelled{false};
        std::mutex lock;               // guards context against the caller's end
        QObject* context = nullptr;    // null once the answer is not wanted
        DetachedCall* owner = nullptr; // the same, on the context's thread alone
        std::function<void(Answer)> done;
    };

    std::shared_ptr<Ticket> begin(Work work, std::function<void(Answer)> done) {
        cancel();
        auto ticket = std::make_shared<Ticket>();
        ticket->context = context_;
        ticket->owner = this;
        ticket->done = std::move(done);
        current_ = ticket;
        std::thread([ticket, work = std::move(work)] {
            auto answer = std::make_shared<Answer>(work(ticket->cancelled));
            const std::lock_guard<std::mutex> hold(ticket->lock);
            if (!ticket->context)
                return;
            // Queued to the context's thread; an event for a context
            // destroyed meanwhile is dropped with it, and a cancel between
            // posting and delivery is seen on arrival.
            QMetaObject::invokeMethod(
                ticket->context,
                [ticket, answer] {
                    if (ticket->owner)
                        ticket->owner->finish(ticket, std::move(*answer));
                },
                Qt::QueuedConnection);
        }).detach();
        return ticket;
    }

    // The answer or the bound's end, whichever comes first: the second, as
    // any call's after start() again or cancel(), finds no owner.
    void finish(const std::shared_ptr<Ticket>& ticket, Answer answer) {
        cancel();
        // Taken first: done may start the next call.
        const std::function<void(Answer)> done = std::move(ticket->done);
        done(std::move(answer));
    }

    QObject* context_;
    std::shared_ptr<Ticket> current_;
};
