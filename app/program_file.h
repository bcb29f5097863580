// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The running program's own executable file as the system names it, before
// any application object is made; empty where the system cannot tell.
QString programFile();
