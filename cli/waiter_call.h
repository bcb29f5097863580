// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The launcher started by itself to wait for the emulator (emulator_waiter.h):
// answered before anything else, with no application object and no window.
bool isWaiterCall(int argc, char** argv);
int runWaiterCall(int argc, char** argv);

// At the launcher's start: the emulator is started through this program.
void waitForEmulatorInThisProgram();
