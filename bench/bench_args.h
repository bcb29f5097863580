// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/session_bus.h"

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <cstdlib>

// A benchmark's windows are drawn offscreen unless a platform is named, so
// that it runs the same with or without a display; and under the launcher's
// own rule for the session bus (ui/session_bus.h), so that no bus is started
// on demand for the benchmark, to be timed with it and left running after.
inline void drawOffscreenUnlessTold() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    refuseSessionBusOnDemand();
}

// The number the command line gives at position i (at least least), or
// fallback where it gives none.
inline int countArgument(int argc, char** argv, int i, int fallback, int least) {
    return argc > i ? std::max(least, std::atoi(argv[i])) : fallback;
}
