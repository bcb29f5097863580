#include "cli/console.h"

#include <QByteArray>

#include <windows.h>

#include <io.h>

namespace {

bool missing(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle == nullptr || handle == INVALID_HANDLE_VALUE;
}

} // namespace

void useParentConsole() {
    const bool noOut = missing(STD_OUTPUT_HANDLE);
    const bool noErr = missing(STD_ERROR_HANDLE);
    if ((!noOut && !noErr) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    // The C library set up its streams at start, before there was a console.
    if (noOut)
        std::freopen("CONOUT$", "w", stdout);
    if (noErr)
        std::freopen("CONOUT$", "w", stderr);
}

void printText(std::FILE* stream, const QString& text) {
    std::fflush(stream);
    const HANDLE handle = HANDLE(_get_osfhandle(_fileno(stream)));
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
