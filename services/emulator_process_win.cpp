// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/emulator_process_platform.h"
#include "services/emulator_waiter_platform.h"
#include "services/messages.h"

#include "core/file_name.h"
#include "core/system_path_win.h"
#include "waiter/handle_list_win.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

#include <objbase.h>
#include <shlobj.h>

#include <QCoreApplication>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One argument as CommandLineToArgvW and the C runtime read it back: bare
// when it holds no blank, tab or double quote; otherwise in double quotes,
// with every quote escaped and the backslashes before a quote (or before the
// closing quote) doubled, since only there do backslashes escape.
std::wstring quotedArgument(const std::wstring& arg) {
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos)
        return arg;
    std::wstring out = L"\"";
    size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        if (c == L'"') {
            out.append(backslashes * 2 + 1, L'\\');
        } else {
            out.append(backslashes, L'\\');
        }
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, L'\\');
    out += L'"';
    return out;
}

// One argument of a batch file's command line, which cmd reads before the
// batch file sees it: quoted unless it holds only characters known to be
// safe, quotes doubled and the backslashes before one or before the closing
// quote doubled. Inside quotes ^, &, |, <, > and ! are plain characters
// (delayed expansion is off). A % is never given (see startCheckedProgram).
std::wstring batchArgument(const std::wstring& arg) {
    bool quote = arg.empty() || arg.back() == L'\\';
    for (const wchar_t c : arg) {
        const bool safe = (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') ||
                          (c >= L'0' && c <= L'9') ||
                          std::wstring_view(L"#$*+-./:?@\\_").find(c) != std::wstring_view::npos;
        if ((c < 0x80 && !safe) || (c >= 0x7f && c < 0xa0))
            quote = true;
    }
    std::wstring out = quote ? L"\"" : L"";
    size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
        } else {
            if (c == L'"') {
                out.append(backslashes, L'\\');
                out += L'"';
            }
            backslashes = 0;
        }
        out += c;
    }
    if (quote) {
        out.append(backslashes, L'\\');
        out += L'"';
    }
    return out;
}

bool hasExtension(const std::wstring& path, const wchar_t* extension) {
    const size_t n = wcslen(extension);
    return path.size() > n && _wcsicmp(path.c_str() + path.size() - n, extension) == 0;
}

// The program a shortcut (.lnk) starts, as Explorer finds it; empty when the
// shortcut names none.
std::wstring shortcutTarget(const std::wstring& link) {
    // Qt's window thread has COM already; --launch's thread gets it here.
    const HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    std::wstring target;
    IShellLinkW* shell = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&shell)))) {
        IPersistFile* file = nullptr;
        if (SUCCEEDED(shell->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            std::wstring path(32768, L'\0');
            if (SUCCEEDED(file->Load(link.c_str(), STGM_READ)) &&
                shell->GetPath(path.data(), int(path.size()), nullptr, 0) == S_OK) {
                path.resize(wcslen(path.c_str()));
                target = path;
            }
            file->Release();
        }
        shell->Release();
    }
    if (SUCCEEDED(init))
        CoUninitialize();
    return target;
}

QString batchRefusal(const QString& name) {
    return batchRefusalText(name, name.contains(QLatin1Char('%')));
}

std::wstring systemFolder() {
    wchar_t folder[MAX_PATH] = {};
    const UINT n = GetSystemDirectoryW(folder, MAX_PATH);
    return n > 0 && n < MAX_PATH ? std::wstring(folder, n) : std::wstring(L"C:\\Windows\\System32");
}

} // namespace

namespace {

// How Windows is asked to start the emulator.
struct StartCommand {
    std::wstring application;
    std::wstring commandLine;
    std::wstring directory;
    DWORD creation = 0;
    QString program; // as the user chose it, for the system's texts
};

// The command that starts the emulator as startCheckedProgram says, or why
// none can.
IoResult prepareStart(const FilePath& programPath, const QByteArray& romName,
                      const QByteArray& switches, const FilePath& workingFolder,
                      StartCommand& command) {
    const QString program = programPath.text();
    const QString workingDirectory = workingFolder.text();
    // Windows hands a program one command line, which the program splits
    // itself: the ROM name is quoted to stay exactly one argument, and each
    // switch follows as its own word. The wide call keeps names outside the
    // ANSI code page.
    std::wstring application = QDir::toNativeSeparators(program).toStdWString();
    // A shortcut is no program: CreateProcess would answer "Bad EXE format".
    if (hasExtension(application, L".lnk")) {
        const std::wstring target = shortcutTarget(application);
        if (target.empty())
            return IoResult::failure(shortcutNamesNoProgramText());
        // Else the system's "file not found" would read as the shortcut's own.
        if (GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES &&
            (GetLastError() == ERROR_FILE_NOT_FOUND || GetLastError() == ERROR_PATH_NOT_FOUND))
            return IoResult::failure(shortcutProgramMissingText(QString::fromStdWString(target)));
        application = target;
    }
    const std::wstring rom = fileNameText(romName).toStdWString();
    const std::wstring words = QString::fromLatin1(switches).toStdWString();
    std::wstring commandLine;
    DWORD creation = DETACHED_PROCESS;
    if (hasExtension(application, L".bat") || hasExtension(application, L".cmd")) {
        // cmd runs a batch file, and reads its command line first: each
        // argument is written for cmd, all in one pair of quotes that cmd
        // takes off again, with cmd's AutoRun commands (/d) and delayed
        // expansion (/v:off) off and the extensions the % rule needs (/e:on)
        // on. cmd gets a console of its own, hidden.
        // cmd expands %NAME% in its command line, quoted or not, and some
        // builds of cmd (wine's) again in what a batch file's %1 gives: no
        // escape holds in both, so such a name is refused, as a line break
        // (which would end the command) is.
        if (rom.find_first_of(L"%\r\n") != std::wstring::npos)
            return IoResult::failure(batchRefusal(fileNameText(romName)));
        commandLine =
            L"cmd.exe /e:on /v:off /d /c \"\"" + application + L"\" " + batchArgument(rom);
        for (const QString& word :
             QString::fromStdWString(words).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            commandLine += L' ' + batchArgument(word.toStdWString());
        commandLine += L'"';
        application = systemFolder() + L"\\cmd.exe";
        creation = CREATE_NO_WINDOW;
    } else {
        commandLine = quotedArgument(application) + L' ' + quotedArgument(rom) + L' ' + words;
    }
    const std::wstring directory = QDir::toNativeSeparators(workingDirectory).toStdWString();
    // A program's working folder is held with its closing backslash in 260
    // characters, long paths or not: given a deeper one, the system starts
    // the emulator somewhere else (wine in C:\windows), where it would find
    // neither vx.ini nor the ROM.
    const bool closed = !directory.empty() && directory.back() == L'\\';
    if (directory.size() + (closed ? 0 : 1) >= MAX_PATH)
        return IoResult::failure(workingFolderTooLongText(MAX_PATH - 2));
    command = {application, commandLine, directory,
               CREATE_UNICODE_ENVIRONMENT | creation | CREATE_NEW_PROCESS_GROUP, program};
    return {};
}

// Why the system would not start command.
IoResult createFailure(const StartCommand& command, DWORD error) {
    // Some of the system's texts name the file as "%1".
    return IoResult::failure(
        systemErrorText(error).replace(QLatin1String("%1"), QFileInfo(command.program).fileName()));
}

} // namespace

IoResult startCheckedProgram(const FilePath& programPath, const QByteArray& romName,
                             const QByteArray& switches, const FilePath& workingFolder) {
    StartCommand command;
    if (const IoResult prepared =
            prepareStart(programPath, romName, switches, workingFolder, command);
        !prepared)
        return prepared;
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOW;
    PROCESS_INFORMATION started = {};
    // Detached: the emulator keeps running on its own and needs no console of ours.
    if (!CreateProcessW(command.application.c_str(), command.commandLine.data(), nullptr, nullptr,
                        FALSE, command.creation, nullptr,
                        command.directory.empty() ? nullptr : command.directory.c_str(), &startup,
                        &started))
        return createFailure(command, GetLastError());
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return {};
}

QByteArray thisProgramPath() {
    std::wstring path(32768, L'\0');
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
    if (n == 0 || n >= path.size())
        return QByteArray();
    return fileNameBytes(QString::fromWCharArray(path.c_str(), int(n)));
}

IoResult startThroughWaiter(const QByteArray& waiter, const QList<QByteArray>& fixed,
                            const QByteArray& program, const QByteArray& romName,
                            const QByteArray& switches, const QByteArray& dir, qint64& startedMs,
                            bool& spoke) {
    spoke = false;
    StartCommand command;
    if (const IoResult prepared = prepareStart(program, romName, switches, dir, command);
        !prepared) {
        spoke = true;
        return prepared;
    }
    HANDLE ours = nullptr;
    HANDLE theirs = nullptr;
    if (!pipeFor(ours, theirs, true))
        return IoResult::failure(systemErrorText(GetLastError()));
    const std::wstring application = QDir::toNativeSeparators(fileNameText(waiter)).toStdWString();
    std::wstring commandLine =
        quotedArgument(application) + L" " + std::to_wstring(quintptr(theirs));
    for (const QByteArray& argument : fixed)
        commandLine += L' ' + quotedArgument(fileNameText(argument).toStdWString());
    commandLine += L' ' + quotedArgument(command.application) + L' ' +
                   quotedArgument(command.commandLine) + L' ' + std::to_wstring(command.creation);

    STARTUPINFOEXW startup = {};
    startup.StartupInfo.cb = sizeof(startup);
    HANDLE handed[1] = {theirs};
    HandleList list(handed, 1);
    startup.lpAttributeList = list.attributes();
    DWORD creation = CREATE_UNICODE_ENVIRONMENT | DETACHED_PROCESS | CREATE_NEW_PROCESS_GROUP;
    if (list.attributes())
        creation |= EXTENDED_STARTUPINFO_PRESENT;
    // The waiter is told every path it needs, and starts in its own folder:
    // the launcher's may be deeper than a working folder can be, which the
    // emulator's start refuses with its reason, but which wine cannot even
    // hand a new process.
    const std::wstring waiterFolder =
        QDir::toNativeSeparators(QFileInfo(fileNameText(waiter)).absolutePath()).toStdWString();
    PROCESS_INFORMATION process = {};
    const BOOL started =
        CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, TRUE, creation,
                       nullptr, waiterFolder.c_str(), &startup.StartupInfo, &process);
    const DWORD error = GetLastError();
    CloseHandle(theirs);
    if (!started) {
        CloseHandle(ours);
        return IoResult::failure(systemErrorText(error));
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // Its word ends with the end of the pipe: the waiter closes it once told.
    QByteArray line;
    char buffer[1024];
    DWORD n = 0;
    while (line.size() <= 64 * 1024 && ReadFile(ours, buffer, sizeof buffer, &n, nullptr) && n > 0)
        line.append(buffer, qsizetype(n));
    CloseHandle(ours);
    const WaiterWord word = readWaiterWord(line);
    spoke = word.kind != WaiterWord::Silent;
    switch (word.kind) {
    case WaiterWord::Started:
        startedMs = word.startedMs;
        return {};
    case WaiterWord::Failed:
        return IoResult::failure(systemErrorText(DWORD(word.error)));
    case WaiterWord::Refused:
        return createFailure(command, DWORD(word.attempts.value(0).error));
    case WaiterWord::Silent:
        break;
    }
    return waiterSaidNothing();
}

QByteArray readStandardInput(qsizetype most) {
    QByteArray input;
    const HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    if (!in || in == INVALID_HANDLE_VALUE)
        return input;
    char buffer[64 * 1024];
    DWORD n = 0;
    while (input.size() < most &&
           ReadFile(in, buffer, DWORD(std::min<qsizetype>(sizeof buffer, most - input.size())), &n,
                    nullptr) &&
           n > 0)
        input.append(buffer, qsizetype(n));
    return input;
}
