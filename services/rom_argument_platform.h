// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// The platform part of romArgument (rom_argument_unix.cpp, rom_argument_win.cpp),
// not for callers: the 8.3 short name of the file at path, where its volume
// keeps one other than its name.
std::optional<QString> shortFileName(const QString& path);
