// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/file_path.h"
#include "core/io_result.h"

class QFile;

// Opens the regular file at path for reading into file. Anything else (a
// directory, a FIFO, a device) is refused without waiting on it, and so is
// anything that cannot be opened; the result says why, and file stays closed.
IoResult openForReading(QFile& file, const FilePath& path);
