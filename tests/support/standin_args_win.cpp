// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "standin_args.h"

#include <windows.h>

#ifndef VELK_STANDIN_CODE_PAGE
#include <shellapi.h>
#endif

namespace {

std::string utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return std::string();
    std::string out(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    out.pop_back(); // the terminator
    return out;
}

} // namespace

#ifdef VELK_STANDIN_CODE_PAGE
// As a program built for the ANSI code page reads its arguments: the
// runtime's argv, in that code page.
std::vector<std::string> programArguments(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const int size = MultiByteToWideChar(CP_ACP, 0, argv[i], -1, nullptr, 0);
        std::wstring wide(size_t(size > 0 ? size : 1), L'\0');
        MultiByteToWideChar(CP_ACP, 0, argv[i], -1, wide.data(), size);
        args.push_back(utf8(wide.c_str()));
    }
    return args;
}
#else
std::vector<std::string> programArguments(int, char**) {
    // The command line exactly as the starting program wrote it, split by the
    // rules every Windows program's runtime uses.
    std::vector<std::string> args;
    int count = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!argv)
        return args;
    for (int i = 1; i < count; ++i)
        args.push_back(utf8(argv[i]));
    LocalFree(argv);
    return args;
}
#endif

std::string currentDirectory() {
    const DWORD size = GetCurrentDirectoryW(0, nullptr);
    std::wstring dir(size, L'\0');
    if (size == 0 || GetCurrentDirectoryW(size, dir.data()) == 0)
        return std::string();
    return utf8(dir.c_str());
}
