// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/file_size_signal.h"

#include <csignal>

void ignoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}
