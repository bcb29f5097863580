// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

class QWidget;

// The main window reopens at the size and place its user left it. Restore
// before the window is first shown; keep when it has closed: the place is
// stored only when it changed, and a store that cannot take it is told.
// With no place stored (the first start), the window takes firstSize.
void restoreWindowPlace(QWidget& window, const QSize& firstSize = QSize());
void keepWindowPlace(QWidget& window);
