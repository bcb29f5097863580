// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// The launcher started by the waiter to record a run (emulator_waiter.h):
// answered before anything else, with no application object and no window.
bool isRecordCall(int argc, char** argv);
int runRecordCall(int argc, char** argv);

// At the launcher's start: the emulator is started through waiter, which has
// this program record each run.
void waitForEmulatorThrough(const QByteArray& waiter);
