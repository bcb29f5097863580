// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/io_result.h"

#include <QByteArray>
#include <QtGlobal>

// The system's side of the rewrite in place (file_save_unix.cpp,
// file_save_win.cpp), not for callers: file_save.cpp holds the order of the
// rewrite that both platforms follow, and these make its calls on a file the
// platform's saveFile opened for reading and writing. Each answers false on a
// failure and leaves the system's error for lastSaveError.

// What holds the file open: a descriptor on Linux and macOS, a HANDLE on Windows.
using SaveHandle = qintptr;

bool saveReadAt(SaveHandle file, char* data, qsizetype size, qint64 offset);
bool saveWriteAt(SaveHandle file, const char* data, qsizetype size, qint64 offset);
bool saveTruncate(SaveHandle file, qint64 size);
bool saveSync(SaveHandle file);
// Reserves room for size bytes in a file of oldSize bytes where the file
// system can, without changing its size; false only when it says there is
// none.
bool saveReserve(SaveHandle file, qint64 size, qint64 oldSize);

// The error of the call that last failed (errno, or GetLastError), never 0,
// and its words.
long lastSaveError();
IoResult saveFailure(long error, IoResult::Left left = IoResult::Left::OldFile);

// Rewrites the open file of oldSize bytes with contents (see file_save.cpp).
IoResult rewriteOpenFile(SaveHandle file, qint64 oldSize, const QByteArray& contents);
