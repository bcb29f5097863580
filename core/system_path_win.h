// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/io_result.h"

#include <QString>

#include <string>

// Windows only: how the file layer names files to the system and words its
// failures.

// The path as the wide file calls take it: full, with backslashes, and in the
// extended form (\\?\C:\... or \\?\UNC\server\...), so that a folder deeper
// than 260 characters is no limit.
std::wstring systemPath(const QString& path);

// The system's words for an error code, without the full stop at the end.
QString systemErrorText(unsigned long code);

// A failure with the system's words for code.
IoResult systemFailure(unsigned long code, IoResult::Left left = IoResult::Left::OldFile);
