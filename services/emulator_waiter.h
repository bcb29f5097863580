// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>

// The waiter (waiter/, velk-waiter), started by startEmulatorProcess
// (emulator_process.h), leaves the launcher's process, starts the emulator
// as its child, tells the launcher that it runs or why not, passes its
// output on while keeping it, and once the emulator ends starts the launcher
// again with VELK_RECORD_SWITCH and these arguments,
//
//   settings-folder game started-ms ended-ms exit|signal code
//
// and the output it kept on the standard input: this records the run, the
// output in runOutputPath and the run in the play history (recordPlayRun,
// play_history.h), telling on the standard error what could not be kept.
// Answers the program's exit status. It needs no application object and no
// window.
int runPlayRecorder(const QList<QByteArray>& arguments);
