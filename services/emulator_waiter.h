// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>

// The waiter: started by startEmulatorProcess (emulator_process.h) as its
// own program with VELK_WAITER_SWITCH and these arguments,
//
//   settings-folder game working-folder program rom-name switches
//
// it leaves the launcher's process at once (so that nothing has to reap it,
// and a launcher killed or closed takes it along), starts the emulator as
// its child, tells the launcher on descriptor 3 (Windows: the handle the
// launcher names first) that the emulator runs or why it could not start,
// then passes the emulator's output on to its own standard output and error
// (never waiting on them: output no one reads is dropped there) while
// keeping it for runOutputPath, and once the emulator ends records the run
// (recordPlayRun, play_history.h). Answers the program's exit status. It
// needs no application object and no window.
int runEmulatorWaiter(const QList<QByteArray>& arguments);
