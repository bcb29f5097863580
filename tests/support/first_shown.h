// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QWindow;

// Runs action once, the first time a window of the application has been
// exposed: queued behind the expose, so that the window is painted and on
// screen when it runs. For programs that act on their first window as a user
// would (a benchmark timing it, a test closing it at once); call it before
// the event loop runs, from a Q_COREAPP_STARTUP_FUNCTION for one linked into
// the launcher's own main.
void whenFirstShown(std::function<void(QWindow*)> action);
