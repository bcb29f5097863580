// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/freed_memory.h"

void keepFreedBlocksReturnable() {}
