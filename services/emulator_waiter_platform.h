// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// The platform part of runPlayRecorder (in emulator_process_unix.cpp and
// emulator_process_win.cpp, beside the start they share), not for callers.

// What the standard input holds, up to most bytes, read to its end.
QByteArray readStandardInput(qsizetype most);
