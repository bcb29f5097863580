// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/window_module.h"

#include <QByteArray>

// Loads the window module (app/window_module.h) from where the build puts it
// for this executable (beside it, or its library folder on Linux), the first
// time it is asked. Answers nullptr where the module is missing, broken or of
// another build, after saying so on standard error: the window then cannot
// open, and --launch, which needs none of it, is named instead.
// With tellWhy false nothing is said.
const WindowModule* loadWindowModule(bool tellWhy = true);

// The waiter (velk-waiter) the build puts beside this executable (on Linux
// in its library folder), which starts the emulator.
QByteArray waiterProgramPath();
