// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/file_path.h"
#include "core/io_result.h"

#include <QByteArray>
#include <QString>

// Starts program detached in workingDirectory, without a shell, and returns
// once the start has been requested, or with the reason it could not be
// (startFailedMessage in messages.h words it). The emulator gets romName as one
// argument followed by the switches (each with its leading blank). A relative
// program is taken from the current directory.
// program and workingDirectory are taken by their bytes where given so: a
// folder whose name is not UTF-8 still holds a program that starts.
IoResult startEmulatorProcess(const FilePath& program, const QByteArray& romName,
                              const QByteArray& switches, const FilePath& workingDirectory);
