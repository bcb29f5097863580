// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// For core/'s files over the system only: it brings in the system's headers.

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <unistd.h>
#endif

// An open descriptor on Linux and macOS, a HANDLE on Windows, closed when it
// goes out of scope unless released. Closing keeps the system's error of the
// call before (errno, GetLastError), which the caller may still report.
class SystemHandle {
public:
#ifdef Q_OS_WIN
    using Native = HANDLE;
    static Native none() {
        return INVALID_HANDLE_VALUE;
    }
#else
    using Native = int;
    static constexpr Native none() {
        return -1;
    }
#endif

    explicit SystemHandle(Native handle = none()) : handle_(handle) {}
    ~SystemHandle() {
        reset();
    }
    SystemHandle(const SystemHandle&) = delete;
    SystemHandle& operator=(const SystemHandle&) = delete;
    SystemHandle(SystemHandle&& other) noexcept : handle_(other.release()) {}
    SystemHandle& operator=(SystemHandle&& other) noexcept {
        reset(other.release());
        return *this;
    }

    Native get() const {
        return handle_;
    }
    bool valid() const {
        return handle_ != none();
    }
    // Hands the handle over to whatever closes it from now on.
    Native release() {
        const Native handle = handle_;
        handle_ = none();
        return handle;
    }
    // Closes the handle held, if any, and holds handle instead.
    void reset(Native handle = none()) {
        if (valid()) {
#ifdef Q_OS_WIN
            const DWORD error = GetLastError();
            CloseHandle(handle_);
            SetLastError(error);
#else
            const int error = errno;
            ::close(handle_);
            errno = error;
#endif
        }
        handle_ = handle;
    }

private:
    Native handle_;
};
