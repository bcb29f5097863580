// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/rom_order.h"

#include <QObject>
#include <QTimer>

#include <memory>

class ListBox;

// Arranges a list box's rows in an order and view (services/rom_order.h)
// over several turns of the event loop, so that no change holds the window
// longer than a frame; the list shows the rows it showed until the new ones
// are there. A short list is arranged at once.
class ListArranger : public QObject {
    Q_OBJECT

public:
    explicit ListArranger(ListBox* list, QObject* parent = nullptr);

    // Starts again from the list's items as they are now.
    void arrange(RomOrder order, const PlayHistory& history, const QSet<QByteArray>* favourites);
    // An arrangement under way is dropped (the list's items are about to change).
    void cancel();
    bool isArranging() const { return bool(steps_); }

signals:
    // The list shows the rows arranged.
    void arranged();

private:
    void stepOn();

    ListBox* list_;
    std::unique_ptr<SteppedArrangement> steps_;
    QTimer turn_;
};
