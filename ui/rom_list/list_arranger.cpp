// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/rom_list/list_arranger.h"

#include "ui/layer/list_box.h"

#include <QElapsedTimer>

namespace {

// As the filter's search: with the list's own update, a change stays within a frame.
constexpr qint64 kArrangeTurnMs = 5;
// A list this long is arranged from the next turn on, and shown in a turn
// of its own: the change that asked for it may have taken a turn's time.
constexpr int kLongList = 65536;

} // namespace

ListArranger::ListArranger(ListBox* list, QObject* parent) : QObject(parent), list_(list) {
    turn_.setSingleShot(true);
    turn_.setInterval(0);
    connect(&turn_, &QTimer::timeout, this, &ListArranger::stepOn);
}

void ListArranger::arrange(RomOrder order, const PlayHistory& history,
                           const QSet<QByteArray>* favourites) {
    cancel();
    steps_ = std::make_unique<SteppedArrangement>(
        list_->items(), order, history,
        favourites ? std::optional<QSet<QByteArray>>(*favourites) : std::nullopt);
    if (list_->count() >= kLongList)
        turn_.start();
    else
        stepOn();
}

void ListArranger::cancel() {
    steps_.reset();
    turn_.stop();
}

void ListArranger::stepOn() {
    if (!steps_)
        return;
    if (!steps_->isDone()) {
        QElapsedTimer spent;
        spent.start();
        while (!steps_->step()) {
            if (spent.elapsed() >= kArrangeTurnMs) {
                turn_.start();
                return;
            }
        }
        if (list_->count() >= kLongList) {
            turn_.start();
            return;
        }
    }
    std::optional<std::vector<int>> rows = steps_->takeRows();
    steps_.reset();
    list_->arrangeRows(std::move(rows));
    emit arranged();
}
