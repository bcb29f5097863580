// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/rom_check.h"

#include "core/file_identity.h"

#include <QMetaObject>
#include <QObject>
#include <QTimer>

#include <mutex>
#include <thread>
#include <utility>

RomCheck answerRomCheck(RomCheck check) {
    check.listed = !entryAsListed(check.folder, check.entry).isEmpty();
    if (*check.listed)
        check.argument = romArgument(check.romFolder, check.entry);
    return check;
}

// One check's link back to its runner. The check's thread holds it as long
// as it runs; the runner lets go of it once answered, timed out or cancelled.
struct RomCheckRunner::Ticket {
    std::mutex lock;            // guards context against the runner's end
    QObject* context = nullptr; // null once the answer is not wanted
    std::function<void(const RomCheck&)> done;
};

RomCheckRunner::RomCheckRunner(QObject* context) : context_(context) {}

RomCheckRunner::~RomCheckRunner() {
    cancel();
}

bool RomCheckRunner::start(const RomCheck& check, int waitMs,
                           std::function<void(const RomCheck&)> done) {
    if (current_)
        return false;
    auto ticket = std::make_shared<Ticket>();
    ticket->context = context_;
    ticket->done = std::move(done);
    current_ = ticket;
    // Unanswered in time: the folder does not answer, as far as GO! goes.
    QTimer::singleShot(waitMs, context_, [this, ticket, check] { finish(ticket, check); });
    std::thread([this, ticket, check] {
        const RomCheck answer = answerRomCheck(check);
        const std::lock_guard<std::mutex> hold(ticket->lock);
        if (!ticket->context)
            return;
        // Queued to the context's thread; the runner, which the context
        // owns, is there as long as the context is, and an event for a
        // context destroyed meanwhile is dropped with it.
        QMetaObject::invokeMethod(
            ticket->context, [this, ticket, answer] { finish(ticket, answer); },
            Qt::QueuedConnection);
    }).detach();
    return true;
}

void RomCheckRunner::finish(const std::shared_ptr<Ticket>& ticket, const RomCheck& answer) {
    // The timeout or the answer, whichever comes second, finds another check
    // (or none) out.
    if (current_ != ticket)
        return;
    cancel();
    // done may start the next check.
    const std::function<void(const RomCheck&)> done = std::move(ticket->done);
    done(answer);
}

void RomCheckRunner::cancel() {
    if (!current_)
        return;
    {
        const std::lock_guard<std::mutex> hold(current_->lock);
        current_->context = nullptr;
    }
    current_.reset();
}
