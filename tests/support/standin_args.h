// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the stand-in emulator reports of how it was started, in the form the
// record keeps: on Linux and macOS the system's own bytes, on Windows UTF-8
// of what the system holds as UTF-16 (its narrow argv would turn a name
// outside the ANSI code page into '?').

#include <string>
#include <vector>

std::vector<std::string> programArguments(int argc, char** argv); // after the program's name
std::string currentDirectory();                                   // empty when it cannot be had
