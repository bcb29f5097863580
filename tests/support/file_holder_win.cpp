// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in for the programs that hold a file open while the launcher works
// (backup tools, indexers, virus scanners, an editor):
//
//   velk_file_holder PATH SHARING SECONDS
//
// opens PATH for reading with the sharing SHARING names ("r", "w" and "d" for
// read, write and delete; "-" for none), says "held" on its standard output
// and keeps the file open for SECONDS seconds. Exit 1 when PATH cannot be
// opened, 2 on a wrong command line.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
    if (argc != 4)
        return 2;
    DWORD share = 0;
    for (const wchar_t* c = argv[2]; *c; ++c) {
        if (*c == L'r')
            share |= FILE_SHARE_READ;
        else if (*c == L'w')
            share |= FILE_SHARE_WRITE;
        else if (*c == L'd')
            share |= FILE_SHARE_DELETE;
        else if (*c != L'-')
            return 2;
    }
    const HANDLE file = CreateFileW(argv[1], GENERIC_READ, share, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "cannot open: error %lu\n", GetLastError());
        return 1;
    }
    std::fputs("held\n", stdout);
    std::fflush(stdout);
    Sleep(DWORD(std::wcstoul(argv[3], nullptr, 10) * 1000));
    CloseHandle(file);
    return 0;
}
