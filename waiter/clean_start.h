// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a started emulator gets the same whichever program starts it, the
// waiter or the launcher itself (when no waiter answers). Unix only.

// Gives the started program a clean start whatever its starter inherited (a
// script that ignores SIGPIPE, a shell's background job that ignores SIGINT
// and SIGQUIT, a parent that leaks descriptors): every signal at its
// default action, none blocked, and nothing open beyond 0, 1 and 2 once it
// runs. Only calls that are safe after fork().
void resetInheritance();

// A pipe whose ends are closed by exec. Linux makes them so at once: another
// thread's start could otherwise hand them on between creation and marking.
// macOS has no pipe2: there they are marked right after.
bool closeOnExecPipe(int ends[2]);
