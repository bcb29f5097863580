// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Waiting for a child to end. QProcess::waitForFinished answers false for a
// process that has already ended, which it may have done while the event loop
// ran (a QTRY, a qWait): use this instead wherever events ran since start.
//
//   QVERIFY(waitForEnd(process, 30000));

#include <QProcess>

// True once process has ended, at once if it already has; false after
// timeoutMs with it still running, or when it never started.
bool waitForEnd(QProcess& process, int timeoutMs = 30000);
