// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/file_path.h"
#include "core/io_result.h"

// Copies the regular file at from to the name to, unless anything at all is
// there already (a file, a link, even one that leads nowhere): the first copy
// is kept for good, and anything else there (a FIFO, a device, a folder) is
// kept too, but refused as not a regular file. Only a regular file is copied (a FIFO is not waited
// on, a device not read without end), and the copy is made as every settings file is saved
// (core/file_save.h), so a failure leaves no part of a copy behind. A file larger than any settings
// file (io_result.h) is refused, unread. A missing from answers isMissing(); nothing there at to
// answers success.
IoResult copyFileOnce(const FilePath& from, const FilePath& to);
