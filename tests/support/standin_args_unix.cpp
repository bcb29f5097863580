// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "standin_args.h"

#include <filesystem>
#include <system_error>

// Copies argv from entry 1, so argc must be at least 1; a failed directory lookup gives an empty
// string.
std::vector<std::string> programArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

std::string currentDirectory() {
    std::error_code ec;
    return std::filesystem::current_path(ec).string();
}
