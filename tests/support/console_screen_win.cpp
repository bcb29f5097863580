// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs a program in a console of its own and says what the console shows:
//
//   velk_console_screen OUT HANDLES PROGRAM [ARGS...]
//
// uses its console, or makes one when it has none, starts PROGRAM with ARGS in it,
// waits for it, and writes the characters of the console's screen, as
// UTF-8, one line of the screen buffer a line with its trailing blanks
// dropped, to the file OUT. HANDLES "given": the program gets the console's
// handles as its standard output and error; "none": it gets no standard
// handles and must find the console itself, as a window program started
// from cmd does. Exits with the program's status; 100 and up when the
// console could not be had or read (said on standard error).
#include "tool_win.h"

#include <windows.h>

#include <string>

int wmain(int argc, wchar_t** argv) {
    if (argc < 4)
        return 2;
    const bool given = std::wstring(argv[2]) == L"given";
    // Started without a console window (as QProcess starts it from a program
    // that has none), it already has a console of its own, hidden; else one
    // is made.
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    const auto openScreen = [&inherit] {
        return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
    };
    HANDLE screen = openScreen();
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (screen == INVALID_HANDLE_VALUE || !GetConsoleScreenBufferInfo(screen, &info)) {
        if (screen != INVALID_HANDLE_VALUE)
            CloseHandle(screen);
        FreeConsole();
        if (!AllocConsole())
            return winTool::fail("AllocConsole");
        screen = openScreen();
        if (screen == INVALID_HANDLE_VALUE)
            return winTool::fail("CONOUT$");
    }

    // Wide enough that no line of the program's wraps.
    if (!GetConsoleScreenBufferInfo(screen, &info) ||
        !SetConsoleScreenBufferSize(screen, COORD{400, info.dwSize.Y}))
        return winTool::fail("SetConsoleScreenBufferSize");

    std::wstring command = winTool::commandLine(argc, argv, 3);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    if (given) {
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = nullptr;
        startup.hStdOutput = screen;
        startup.hStdError = screen;
    } else {
        // No standard handles of this program's own reach the child.
        SetStdHandle(STD_OUTPUT_HANDLE, nullptr);
        SetStdHandle(STD_ERROR_HANDLE, nullptr);
        SetStdHandle(STD_INPUT_HANDLE, nullptr);
    }
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, given, 0, nullptr, nullptr,
                        &startup, &process))
        return winTool::fail("CreateProcess");
    WaitForSingleObject(process.hProcess, 60000);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);

    if (!GetConsoleScreenBufferInfo(screen, &info))
        return winTool::fail("GetConsoleScreenBufferInfo");
    std::wstring text;
    for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
        std::wstring line(size_t(info.dwSize.X), L' ');
        DWORD read = 0;
        if (!ReadConsoleOutputCharacterW(screen, line.data(), DWORD(line.size()), COORD{0, y},
                                         &read))
            return winTool::fail("ReadConsoleOutputCharacterW");
        line.resize(read);
        line.erase(line.find_last_not_of(L' ') + 1);
        text += line + L"\n";
    }
    if (const int failed = winTool::writeUtf8(argv[1], text))
        return failed;
    return int(status);
}
