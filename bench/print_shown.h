// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "monotonic_ns.h"

#include <QWindow>

#include <cstdio>

// "shown WIDTHxHEIGHT NS TITLE" on standard output, NS being monotonicNs()
// now: the line a start-up benchmark's child tells its window shown by.
inline void printShown(const QWindow* window) {
    std::printf("shown %dx%d %lld %s\n", window->width(), window->height(), monotonicNs(),
                qPrintable(window->title()));
    std::fflush(stdout);
}
