// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the waiter (velk-waiter) and the launcher say to each other.
//
// The launcher starts the waiter with the word pipe at descriptor 3 (Windows:
// the handle whose number comes first) and these arguments:
//
//   recorder settings-folder game working-folder START...
//
// START being the platform's way to start the emulator: on Unix one or more
// attempts, each its argument count and its arguments (the program first),
// tried in turn until one runs; on Windows the application, its command line
// and the creation flags. The waiter answers one line on the pipe, then
// closes it:
//
//   started <ms since 1970, UTC>
//   failed <error>                  a call of its own failed (errno, GetLastError)
//   refused <step> <error> ...      each attempt's failing step and error, in turn
//
// Once the emulator has ended it starts
//
//   recorder --record-play settings-folder game started-ms ended-ms exit|signal code
//
// with the output it kept on the recorder's standard input.

#define VELK_WAITER_STARTED "started "
#define VELK_WAITER_FAILED "failed "
#define VELK_WAITER_REFUSED "refused "
#define VELK_RECORD_SWITCH "--record-play"

// Where an attempt to start the emulator failed.
enum class StartStep : int { Fork = 0, EnterFolder = 1, Run = 2 };
