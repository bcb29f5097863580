// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "no_new_files.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <windows.h>

namespace {

// Wine's own exports for moving between its drive letters and Unix paths;
// absent on Windows.
using UnixNameOf = char*(CDECL*)(const wchar_t*);
using DosNameOf = wchar_t*(CDECL*)(const char*);

template <typename Function> Function wineExport(const char* name) {
    return reinterpret_cast<Function>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), name)));
}

QString unixName(const QString& path) {
    const auto unixNameOf = wineExport<UnixNameOf>("wine_get_unix_file_name");
    if (!unixNameOf)
        return {};
    char* name = unixNameOf(reinterpret_cast<const wchar_t*>(
        QDir::toNativeSeparators(QDir(path).absolutePath()).utf16()));
    if (!name)
        return {};
    const QString result = QString::fromLocal8Bit(name);
    HeapFree(GetProcessHeap(), 0, name);
    return result;
}

// A Unix program, which wine starts as it starts its own.
QString unixProgram(const char* path) {
    const auto dosNameOf = wineExport<DosNameOf>("wine_get_dos_file_name");
    if (!dosNameOf)
        return {};
    wchar_t* name = dosNameOf(path);
    if (!name)
        return {};
    const QString result = QString::fromWCharArray(name);
    HeapFree(GetProcessHeap(), 0, name);
    return result;
}

// What creating a file in folder answers.
DWORD createProbe(const QString& folder) {
    const std::wstring probe =
        QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral(".velk-probe")))
            .toStdWString();
    const HANDLE h = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return GetLastError();
    CloseHandle(h);
    return ERROR_SUCCESS;
}

// Runs chattr with flag on folder and waits until creating a file there
// answers wanted: wine gives no handle to wait on for a Unix program.
bool chattr(const QString& flag, const QString& folder, const QString& unixFolder, DWORD wanted) {
    const QString program = unixProgram("/usr/bin/chattr");
    if (program.isEmpty() || !QFileInfo::exists(program) ||
        !QProcess::startDetached(program, {flag, unixFolder}))
        return false;
    // Wine may take its time to start one on a busy machine.
    const QDeadlineTimer deadline(30000);
    while (createProbe(folder) != wanted) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

} // namespace

NoNewFiles::NoNewFiles(const QString& folder) {
    const QString unixFolder = unixName(folder);
    if (unixFolder.isEmpty()) {
        why_ = QStringLiteral("not under wine: no way to forbid new files here");
        return;
    }
    // Once the flag failed to take, it is not waited for again.
    static bool failed = false;
    if (!failed) {
        folder_ = folder;
        unixFolder_ = unixFolder;
        failed = !chattr(QStringLiteral("+i"), folder, unixFolder, ERROR_ACCESS_DENIED);
    }
    if (failed)
        why_ = QStringLiteral("chattr +i did not make creating a file there fail with "
                              "ERROR_ACCESS_DENIED (no chattr, no CAP_LINUX_IMMUTABLE, or a file "
                              "system without the flag)");
}

NoNewFiles::~NoNewFiles() {
    // Else the test's temporary folder, and the build's, could not be removed.
    if (!unixFolder_.isEmpty() &&
        !chattr(QStringLiteral("-i"), folder_, unixFolder_, ERROR_SUCCESS))
        qWarning("cannot clear the immutable flag of %s", qPrintable(unixFolder_));
}
