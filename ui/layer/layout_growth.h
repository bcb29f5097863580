// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>

#include <vector>

// Room put into a dialog's layout for texts longer than the template allows:
// strips inserted across or down. A strip at `at` moves every edge at or
// beyond it by `by` pixels, so that what lies past it moves, what spans it
// (a frame, a field, the dialog itself) grows, and what lies before it stays.
// Edges keep their order, so controls apart stay apart and a frame still
// holds what it held.
struct LayoutStrip {
    int at;
    int by;
};

struct LayoutGrowth {
    // Each strip in the coordinates left by those before it, in order.
    std::vector<LayoutStrip> across;
    std::vector<LayoutStrip> down;

    bool isEmpty() const { return across.empty() && down.empty(); }
};

inline int grownEdge(const std::vector<LayoutStrip>& strips, int edge) {
    for (const LayoutStrip& strip : strips) {
        if (edge >= strip.at)
            edge += strip.by;
    }
    return edge;
}

// A rectangle's edges moved by the growth's strips.
inline QRect grownRect(const LayoutGrowth& growth, const QRect& rect) {
    const int left = grownEdge(growth.across, rect.x());
    const int top = grownEdge(growth.down, rect.y());
    const int right = grownEdge(growth.across, rect.x() + rect.width());
    const int bottom = grownEdge(growth.down, rect.y() + rect.height());
    return QRect(left, top, right - left, bottom - top);
}

inline QSize grownSize(const LayoutGrowth& growth, const QSize& size) {
    return grownRect(growth, QRect(QPoint(0, 0), size)).size();
}
