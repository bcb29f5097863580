// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <cstdlib>

// A benchmark's windows are drawn offscreen unless a platform is named, so
// that it runs the same with or without a display.
inline void drawOffscreenUnlessTold() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The number the command line gives at position i (at least least), or
// fallback where it gives none.
inline int countArgument(int argc, char** argv, int i, int fallback, int least) {
    return argc > i ? std::max(least, std::atoi(argv[i])) : fallback;
}
