// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/file_size_signal.h"

// Windows has no such signal: a write past a limit fails on its own.
void ignoreFileSizeSignal() {}
