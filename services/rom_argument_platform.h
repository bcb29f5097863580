// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// The platform part of romArgument (rom_argument_unix.cpp, rom_argument_win.cpp),
// not for callers: the 8.3 short name of the file at path, where its volume
// keeps one other than its name.
std::optional<QString> shortFileName(const QString& path);

// Whether the program at path reads its command line in Unicode: on Windows,
// a program whose imports read the wide command line (wmain's runtime,
// CommandLineToArgvW, or GetCommandLineW without GetCommandLineA). False for
// one that is no program image, or whose imports do not tell.
bool readsUnicodeCommandLine(const QString& path);
