// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Lowers the calling thread's scheduling priority a little: work the user is
// not waiting on (listing the ROM folder) yields to the window's thread when
// the machine is busy, and runs at full speed when it is not.
void lowerThreadPriority();
