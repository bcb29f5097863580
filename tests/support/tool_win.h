// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the test rig's small Windows programs (velk_box_reader,
// velk_console_screen) share: how they fail, how they pass their arguments
// on, and how they hand back what they read.
#include <windows.h>

#include <cstdio>
#include <string>

namespace winTool {

// Says what failed, with the system's error, on standard error; the status
// 100 that tells the test the tool itself failed.
inline int fail(const char* what) {
    std::fprintf(stderr, "%s: error %lu\n", what, GetLastError());
    return 100;
}

// A command line of argv[first] on, each argument quoted as the runtime
// reads it back (the names the tests pass hold no backslash before a quote).
inline std::wstring commandLine(int argc, wchar_t** argv, int first) {
    std::wstring command;
    for (int i = first; i < argc; ++i) {
        if (i > first)
            command += L' ';
        command += L'"';
        for (const wchar_t* c = argv[i]; *c; ++c) {
            if (*c == L'"')
                command += L'\\';
            command += *c;
        }
        command += L'"';
    }
    return command;
}

// Writes the text as UTF-8 to the file path; 0, or fail's status.
inline int writeUtf8(const wchar_t* path, const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), size, nullptr,
                        nullptr);
    FILE* out = _wfopen(path, L"wb");
    if (!out)
        return fail("OUT");
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    return std::fclose(out) == 0 && written ? 0 : fail("OUT");
}

} // namespace winTool
