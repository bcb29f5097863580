// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/emulator_process.h"

// The platform part of startEmulatorProcess (emulator_process_unix.cpp,
// emulator_process_win.cpp), not for callers: it starts from the argument
// list once the checks common to every platform are done.
IoResult startCheckedProgram(const FilePath& program, const QByteArray& romName,
                             const QByteArray& switches, const FilePath& workingDirectory);
