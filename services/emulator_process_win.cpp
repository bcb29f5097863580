#include "services/emulator_process_platform.h"
#include "services/messages.h"

#include "core/file_name.h"
#include "core/system_path_win.h"

#include <QDir>

#include <windows.h>

#include <string>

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

} // namespace

ProcessStart startCheckedProgram(const FilePath& programPath, const QByteArray& romName,
                                 const QByteArray& switches, const FilePath& workingFolder) {
    const QString program = programPath.text();
    const QString workingDirectory = workingFolder.text();
    // Windows hands a program one command line, which the program splits
    // itself: the ROM name is quoted to stay exactly one argument, and each
    // switch follows as its own word. The wide call keeps names outside the
    // ANSI code page.
    const std::wstring application = QDir::toNativeSeparators(program).toStdWString();
    std::wstring commandLine = quotedArgument(application) + L' ' +
                               quotedArgument(fileNameText(romName).toStdWString()) + L' ' +
                               QString::fromLatin1(switches).toStdWString();
    const std::wstring directory = QDir::toNativeSeparators(workingDirectory).toStdWString();
    // A program's working folder is held with its closing backslash in 260
    // characters, long paths or not: given a deeper one, the system starts
    // the emulator somewhere else (wine in C:\windows), where it would find
    // neither vx.ini nor the ROM.
    const bool closed = !directory.empty() && directory.back() == L'\\';
    if (directory.size() + (closed ? 0 : 1) >= MAX_PATH)
        return {false, cannotStartMessage(program, QStringLiteral("its folder's path is longer "
                                                                  "than the %1 characters Windows "
                                                                  "allows a working folder")
                                                       .arg(MAX_PATH - 2))};

    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOW;
    PROCESS_INFORMATION process = {};
    // Detached: the emulator keeps running on its own and needs no console of ours.
    if (!CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                        CREATE_UNICODE_ENVIRONMENT | DETACHED_PROCESS | CREATE_NEW_PROCESS_GROUP,
                        nullptr, directory.empty() ? nullptr : directory.c_str(), &startup,
                        &process)) {
        return {false, cannotStartMessage(program, systemErrorText(GetLastError()))};
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return {true, QString()};
}
