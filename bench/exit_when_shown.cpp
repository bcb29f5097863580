// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into the start-up benchmark's baseline children only: once the first
// top-level window has been exposed and painted, it prints
// "shown WIDTHxHEIGHT NS TITLE" (NS: monotonicNs() then) and ends the process
// on the spot.

#include "first_shown.h"
#include "print_shown.h"

#include <QCoreApplication>

#include <unistd.h>

namespace {

void installExitWhenShown() {
    whenFirstShown([](QWindow* window) {
        printShown(window);
        ::_exit(0);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installExitWhenShown)
