// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// Where a window goes on a screen: its client area (client) and the frame the
// window system draws around it (frame) kept within the screen's available
// area (area), leaving out task bars and docks. The client is made no larger
// than the area less the frame, but no smaller than least, and moved, frame
// and all, onto the area where it lay partly beyond it. Answers the client's
// new geometry.
QRect fitWindowToArea(const QRect& client, const QMargins& frame, const QRect& area,
                      const QSize& least);
