// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/console.h"

#include "core/long_words.h"
#include "core/product_names.h"

#include <QByteArray>
#include <QString>

#include <windows.h>

#include <io.h>

namespace {

bool missing(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle == nullptr || handle == INVALID_HANDLE_VALUE;
}

// Where stream writes: its own handle, or for a stream the C library had
// nothing to open at start (a window program has no standard handles) and
// could not reopen, the standard handle useParentConsole set.
HANDLE handleOf(std::FILE* stream) {
    const int fd = _fileno(stream);
    const HANDLE own = fd >= 0 ? HANDLE(_get_osfhandle(fd)) : INVALID_HANDLE_VALUE;
    if (own != INVALID_HANDLE_VALUE && own != HANDLE(-2))
        return own;
    return GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
}

// What went to standard error with nowhere to go, for tellUnseenErrors.
QString& unseenErrors() {
    static QString text;
    return text;
}

bool reachesNothing(HANDLE handle) {
    return handle == nullptr || handle == INVALID_HANDLE_VALUE ||
           GetFileType(handle) == FILE_TYPE_UNKNOWN;
}

} // namespace

void tellUnseenErrors(bool afterStart) {
    QString text = unseenErrors();
    unseenErrors().clear();
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    if (text.isEmpty())
        return;
    // A long name or path would make the box wider than the screen.
    text = withLongWordsBreakable(text);
    // The caption is the program's name, the same in every language.
    const QString caption = QStringLiteral(VELK_NAME);
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()),
                reinterpret_cast<const wchar_t*>(caption.utf16()),
                MB_OK | (afterStart ? MB_ICONWARNING : MB_ICONERROR) | MB_SETFOREGROUND);
}

void useParentConsole() {
    const bool noOut = missing(STD_OUTPUT_HANDLE);
    const bool noErr = missing(STD_ERROR_HANDLE);
    if (!noOut && !noErr)
        return;
    // Access denied: attached to a console already (wine gives a window
    // program its parent's), which serves as well.
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED)
        return;
    const HANDLE console =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE)
        return;
    // The C library set up its streams at start, before there was a console:
    // they are reopened on it, and the standard handles set for a library
    // that cannot reopen a stream it never opened (wine's).
    if (noOut) {
        SetStdHandle(STD_OUTPUT_HANDLE, console);
        std::freopen("CONOUT$", "w", stdout);
    }
    if (noErr) {
        SetStdHandle(STD_ERROR_HANDLE, console);
        std::freopen("CONOUT$", "w", stderr);
    }
}

void printText(std::FILE* stream, const QString& text) {
    std::fflush(stream);
    const HANDLE handle = handleOf(stream);
    if (reachesNothing(handle)) {
        if (stream == stderr)
            unseenErrors() += text;
        return;
    }
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        // A console shows characters, not bytes: no code page stands between.
        const std::wstring wide = text.toStdWString();
        const wchar_t* at = wide.data();
        size_t left = wide.size();
        while (left > 0) {
            DWORD written = 0;
            if (!WriteConsoleW(handle, at, DWORD(qMin<size_t>(left, 8192)), &written, nullptr) ||
                written == 0)
                break;
            at += written;
            left -= written;
        }
        return;
    }
    // A file or a pipe: UTF-8, each newline as CR LF (the stream's text mode).
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

// Windows hands the arguments over as UTF-16: they are text like any other.
void printArgumentText(std::FILE* stream, const QString& text) {
    printText(stream, text);
}
