// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Message boxes wrap their text at blanks only: a word longer than a line (a
// path, a name of 200 characters) would make a box wider than the screen.
// Returns text with breaks of no width (U+200B) in each word longer than 32
// characters, after its separators (\ / . _ -) and at least every 16
// characters, never inside a character of two UTF-16 units; other words and
// the blanks between them stay as they are.
QString withLongWordsBreakable(const QString& text);
