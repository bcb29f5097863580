// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layer/window_fit.h"

#include <algorithm>

namespace {

// The start of a span of length inside [low, low + room), moved as little as
// it can; a span longer than the room starts at low.
int within(int start, int length, int low, int room) {
    return std::max(low, std::min(start, low + room - length));
}

} // namespace

QRect fitWindowToArea(const QRect& client, const QMargins& frame, const QRect& area,
                      const QSize& least) {
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize room = (area.size() - frameSize).expandedTo(QSize(0, 0));
    const QSize size = client.size().boundedTo(room).expandedTo(least);
    const QSize outer = size + frameSize;
    const int left = within(client.left() - frame.left(), outer.width(), area.left(), area.width());
    const int top = within(client.top() - frame.top(), outer.height(), area.top(), area.height());
    return QRect(QPoint(left + frame.left(), top + frame.top()), size);
}
