// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/system_path_win.h"

#include <QDir>

#include <windows.h>

#include <vector>

// Gives paths the extended form and turns system error codes into failures with readable text. A
// path already extended is returned with only its separators made native; any other is made
// absolute before its prefix goes on.
std::wstring systemPath(const QString& path) {
    const std::wstring given = QDir::toNativeSeparators(path).toStdWString();
    if (given.rfind(L"\\\\?\\", 0) == 0)
        return given;
    // The extended form takes no "." or "..", and no relative path: the full
    // path is made first, by the system's own rules.
    std::vector<wchar_t> full(given.size() + MAX_PATH + 1);
    for (;;) {
        const DWORD n = GetFullPathNameW(given.c_str(), DWORD(full.size()), full.data(), nullptr);
        if (n == 0)
            return given;
        // On success n leaves out the terminating zero, so the resize drops it; when the buffer is
        // too small, n is the size needed, zero included, and the call is repeated.
        if (n < full.size()) {
            full.resize(n);
            break;
        }
        full.resize(n + 1);
    }
    const std::wstring absolute(full.begin(), full.end());
    // \\server\share\a becomes \\?\UNC\server\share\a: the prefix replaces the two leading
    // backslashes.
    if (absolute.rfind(L"\\\\", 0) == 0) // \\server\share\...
        return L"\\\\?\\UNC\\" + absolute.substr(2);
    return L"\\\\?\\" + absolute;
}

QString systemErrorText(unsigned long code) {
    wchar_t* buffer = nullptr;
    const DWORD size = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, DWORD(code), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    // Trimming takes off the message's closing line break, which would hide the full stop from the
    // check below.
    QString text = size ? QString::fromWCharArray(buffer, int(size)).trimmed()
                        : QStringLiteral("error %1").arg(code);
    LocalFree(buffer);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

IoResult systemFailure(unsigned long code, IoResult::Left left) {
    return IoResult::failure(systemErrorText(code), left);
}
