// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

// Icon 128: the launcher's own picture at 16, 32, 48 and 256 pixels, or at
// the sizes up to largest. Nothing is decoded until a size is painted.
QIcon loadAppIcon(int largest = 256);
