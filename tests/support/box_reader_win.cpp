// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program as Explorer starts a shortcut's, with no console and no
// standard handles, and reads the message box it shows:
//
//   velk_box_reader OUT PROGRAM [ARGS...]
//
// waits up to 30 seconds for a window of the program's, writes its caption
// and then each of its static texts, one a line, as UTF-8 to the file OUT,
// and the box's left and right edges and the screen's width to OUT.size,
// presses OK and waits for the program to end. A program that ends without
// a window leaves OUT empty. Exits with the program's status; 100 and up
// when the program could not be started or did not end (said on standard
// error).
#include "tool_win.h"

#include <windows.h>

#include <string>

namespace {

struct Search {
    DWORD process;
    HWND found;
};

BOOL CALLBACK findWindow(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<Search*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->process || !IsWindowVisible(window))
        return TRUE;
    search->found = window;
    return FALSE;
}

std::wstring textOf(HWND window) {
    wchar_t text[4096] = {};
    GetWindowTextW(window, text, 4096);
    return text;
}

BOOL CALLBACK addStaticText(HWND child, LPARAM param) {
    wchar_t kind[64] = {};
    GetClassNameW(child, kind, 64);
    const std::wstring text = textOf(child);
    if (lstrcmpiW(kind, L"Static") == 0 && !text.empty())
        *reinterpret_cast<std::wstring*>(param) += text + L"\n";
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3)
        return 2;
    // No console for the program to attach to, as for Explorer's.
    FreeConsole();
    std::wstring command = winTool::commandLine(argc, argv, 2);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES; // all three null
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr,
                        nullptr, &startup, &process))
        return winTool::fail("CreateProcessW");

    Search search = {process.dwProcessId, nullptr};
    std::wstring shown;
    std::wstring size;
    for (int tries = 0; tries < 600 && !search.found; ++tries) {
        if (WaitForSingleObject(process.hProcess, 50) == WAIT_OBJECT_0)
            break;
        EnumWindows(findWindow, reinterpret_cast<LPARAM>(&search));
    }
    if (search.found) {
        // A moment for the box to fill in its texts.
        Sleep(200);
        shown = textOf(search.found) + L"\n";
        EnumChildWindows(search.found, addStaticText, reinterpret_cast<LPARAM>(&shown));
        RECT box = {};
        GetWindowRect(search.found, &box);
        size = std::to_wstring(box.left) + L' ' + std::to_wstring(box.right) + L' ' +
               std::to_wstring(GetSystemMetrics(SM_CXSCREEN)) + L'\n';
        PostMessageW(search.found, WM_COMMAND, IDOK, 0);
    }
    if (WaitForSingleObject(process.hProcess, 30000) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 99);
        return winTool::fail("the program did not end");
    }
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);

    if (const int failed = winTool::writeUtf8(argv[1], shown))
        return failed;
    if (const int failed = winTool::writeUtf8((std::wstring(argv[1]) + L".size").c_str(), size))
        return failed;
    return int(status);
}
