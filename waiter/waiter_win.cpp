// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "waiter/handle_list_win.h"
#include "waiter/waiter_platform.h"
#include "waiter/waiter_word.h"

#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace {

// Runs the emulator for the launcher on Windows and has the run recorded. WinMain takes the word
// handle off the command line into g_word and leaves the rest to runWaiter, which calls
// runEmulator. That sends one word back, collects the output through two reader threads until the
// process ends, and hands the finished run to a callback that calls runRecorder. sendWord closes
// and clears g_word, so only the first word gets out. Text is UTF-8 inside and becomes UTF-16 for
// the system calls.
HANDLE g_word = nullptr;

std::wstring wide(const std::string& text) {
    if (text.empty())
        return std::wstring();
    // The length given leaves the terminator out, so n counts text only. Empty text has to return
    // before this, as the call takes a length of 0 for an error.
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring out(std::size_t(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), out.data(), n);
    return out;
}

std::string utf8(const wchar_t* text) {
    // A length of -1 makes the count include the terminator: L"abc" gives n = 4 and a string of 3,
    // whose own terminator takes the fourth byte.
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(std::size_t(n > 0 ? n - 1 : 0), '\0');
    if (n > 1)
        WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), n, nullptr, nullptr);
    return out;
}

// One argument as CommandLineToArgvW reads it back (see the launcher's).
std::wstring quotedArgument(const std::wstring& arg) {
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos)
        return arg;
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are escapes only before a quote: two and a quote become five and the quote,
        // while two before a letter stay two.
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    // The closing quote follows these, so they are doubled; a single one would turn it into a
    // literal quote and run the argument on into the next.
    out.append(backslashes * 2, L'\\');
    out += L'"';
    return out;
}

void sendWord(const std::string& word) {
    if (!g_word)
        return;
    DWORD written = 0;
    WriteFile(g_word, word.data(), DWORD(word.size()), &written, nullptr);
    CloseHandle(g_word);
    g_word = nullptr;
}

void sendFailure(DWORD error) {
    sendWord(VELK_WAITER_FAILED + std::to_string(error) + '\n');
}

// What the readers of the emulator's output share.
struct Reading {
    struct Pipe {
        HANDLE handle;
        Reading* reading;
    };
    Reading(HANDLE out, HANDLE err, WaitedRun* into) : pipes{{out, this}, {err, this}}, run(into) {}
    Pipe pipes[2];
    WaitedRun* run;
    std::mutex keeping;
    bool over = false; // kept: what comes later is not
};

DWORD WINAPI readPipe(void* given) {
    auto* pipe = static_cast<Reading::Pipe*>(given);
    char buffer[64 * 1024];
    DWORD n = 0;
    while (ReadFile(pipe->handle, buffer, sizeof buffer, &n, nullptr) && n > 0) {
        // Taken after the read, so a reader blocked in ReadFile does not hold up the other. Once
        // over is set, run may be gone: the bytes are still drained, but run is not touched.
        const std::lock_guard<std::mutex> hold(pipe->reading->keeping);
        if (!pipe->reading->over)
            pipe->reading->run->output.append(buffer, std::size_t(n));
    }
    return 0;
}

} // namespace

std::int64_t wallClockMs() {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    const std::uint64_t ticks = (std::uint64_t(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    // 100 ns ticks since 1601.
    return std::int64_t(ticks / 10000) - 11644473600000LL;
}

bool runEmulator(const std::vector<std::string>& start, const std::string& dir, WaitedRun& run,
                 const std::function<void(const WaitedRun&)>& ended) {
    // Here start is the application's path, its finished command line and the creation flags in
    // decimal, with no further attempts after them.
    if (start.size() != 3) {
        sendFailure(ERROR_INVALID_PARAMETER);
        return false;
    }
    HANDLE outOurs = nullptr;
    HANDLE outTheirs = nullptr;
    HANDLE errOurs = nullptr;
    HANDLE errTheirs = nullptr;
    if (!pipeFor(outOurs, outTheirs, true) || !pipeFor(errOurs, errTheirs, true)) {
        sendFailure(GetLastError());
        return false;
    }
    const std::wstring application = wide(start[0]);
    // Not const, as CreateProcessW may write into this buffer.
    std::wstring commandLine = wide(start[1]);
    const std::wstring directory = wide(dir);
    const DWORD creation = DWORD(std::strtoul(start[2].c_str(), nullptr, 10));

    STARTUPINFOEXW startup = {};
    startup.StartupInfo.cb = sizeof(startup);
    startup.StartupInfo.dwFlags = STARTF_USESHOWWINDOW | STARTF_USESTDHANDLES;
    startup.StartupInfo.wShowWindow = SW_SHOW;
    startup.StartupInfo.hStdOutput = outTheirs;
    startup.StartupInfo.hStdError = errTheirs;
    HANDLE handed[2] = {outTheirs, errTheirs};
    HandleList list(handed, 2);
    startup.lpAttributeList = list.attributes();
    run.startedMs = wallClockMs();
    PROCESS_INFORMATION process = {};
    const BOOL created = CreateProcessW(
        application.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
        creation | (list.attributes() ? EXTENDED_STARTUPINFO_PRESENT : 0), nullptr,
        directory.empty() ? nullptr : directory.c_str(), &startup.StartupInfo, &process);
    // Taken before the closing calls below, which could overwrite it.
    const DWORD error = GetLastError();
    // Our copies of the write ends must go, or the readers would never see the end of the pipes.
    CloseHandle(outTheirs);
    CloseHandle(errTheirs);
    if (!created) {
        CloseHandle(outOurs);
        CloseHandle(errOurs);
        sendWord(VELK_WAITER_REFUSED + std::to_string(int(StartStep::Run)) + ' ' +
                 std::to_string(error) + '\n');
        return false;
    }
    CloseHandle(process.hThread);
    sendWord(VELK_WAITER_STARTED + std::to_string(run.startedMs) + '\n');

    // One reader per pipe; what they read is kept whole, under one lock.
    // Left to the end of the process: a reader still held up by a program
    // the emulator started may wake after this returns.
    Reading& reading = *new Reading(outOurs, errOurs, &run);
    HANDLE readers[2] = {CreateThread(nullptr, 0, readPipe, &reading.pipes[0], 0, nullptr),
                         CreateThread(nullptr, 0, readPipe, &reading.pipes[1], 0, nullptr)};
    WaitForSingleObject(process.hProcess, INFINITE);
    run.endedMs = wallClockMs();
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    run.signalled = false;
    // Exit codes are unsigned here, so a high one turns negative: 0xC0000005 is kept as
    // -1073741819.
    run.code = int(code);
    // The pipes end with the emulator, unless a program it started holds
    // them: that one is not waited for beyond a second, and what it writes
    // later is not kept.
    const std::int64_t until = wallClockMs() + 1000;
    // Both readers share one deadline: if the first takes 700 ms, the second gets 300. The max
    // keeps a deadline already past from becoming a huge unsigned wait.
    for (HANDLE thread : readers) {
        if (thread)
            WaitForSingleObject(thread,
                                DWORD(std::max<std::int64_t>(0, until - wallClockMs())));
    }
    // Held until ended(run) is done, so the output cannot change while it is recorded; a late
    // reader then finds over set.
    const std::lock_guard<std::mutex> hold(reading.keeping);
    reading.over = true;
    ended(run);
    return true;
}

void runRecorder(const std::string& program, const std::vector<std::string>& arguments,
                 const std::string& input) {
    HANDLE ours = nullptr;
    HANDLE theirs = nullptr;
    if (!pipeFor(ours, theirs, false))
        return;
    const std::wstring application = wide(program);
    std::wstring commandLine = quotedArgument(application);
    for (const std::string& argument : arguments)
        commandLine += L' ' + quotedArgument(wide(argument));
    STARTUPINFOEXW startup = {};
    startup.StartupInfo.cb = sizeof(startup);
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    startup.StartupInfo.hStdInput = theirs;
    HANDLE handed[1] = {theirs};
    HandleList list(handed, 1);
    startup.lpAttributeList = list.attributes();
    DWORD creation = CREATE_UNICODE_ENVIRONMENT | DETACHED_PROCESS | CREATE_NEW_PROCESS_GROUP;
    if (list.attributes())
        creation |= EXTENDED_STARTUPINFO_PRESENT;
    PROCESS_INFORMATION process = {};
    const BOOL started =
        CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, TRUE, creation,
                       nullptr, nullptr, &startup.StartupInfo, &process);
    // Closed before writing: with the read end still open here, a recorder that quit early would
    // leave WriteFile waiting on a full pipe instead of failing.
    CloseHandle(theirs);
    if (started) {
        CloseHandle(process.hThread);
        for (std::size_t done = 0; done < input.size();) {
            DWORD n = 0;
            const DWORD chunk = DWORD(std::min<std::size_t>(input.size() - done, 1 << 20));
            if (!WriteFile(ours, input.data() + done, chunk, &n, nullptr) || n == 0)
                break;
            done += n;
        }
    }
    // This marks the end of the input, so it comes before the wait: a recorder that reads to the
    // end would otherwise never finish, nor would we.
    CloseHandle(ours);
    if (started) {
        WaitForSingleObject(process.hProcess, INFINITE);
        CloseHandle(process.hProcess);
    }
}

// A program of the window subsystem: no console is made for it.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc < 2)
        return 2;
    // The launcher names its word handle first; nothing we start may keep it.
    const unsigned long long handle = std::wcstoull(argv[1], nullptr, 10);
    // wcstoull gives 0 for text that is no number, so that is turned away here too.
    if (handle == 0)
        return 2;
    g_word = reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(handle));
    SetHandleInformation(g_word, HANDLE_FLAG_INHERIT, 0);
    std::vector<std::string> arguments;
    for (int i = 2; i < argc; ++i)
        arguments.push_back(utf8(argv[i]));
    LocalFree(argv);
    const int status = runWaiter(arguments);
    // Left without a word (too few arguments): the launcher must not wait on.
    sendWord(std::string());
    return status;
}
