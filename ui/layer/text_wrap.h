// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QFontMetrics;

// Breaks text into lines at blanks so that each line fits width pixels where
// a word allows it; a word wider than width keeps a line of its own.
QString wrapToWidth(const QFontMetrics& metrics, const QString& text, int width);
