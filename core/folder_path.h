// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/io_result.h"

#include <QByteArray>
#include <QString>

// Folders and files named by their bytes (file_name.h), for the emulator's
// folder and its program: on Linux and macOS a path that is not valid UTF-8
// (a folder named in Latin-1) must be entered and started as it is, which a
// path made text would no longer find.

// The current folder, absolute.
QByteArray currentFolderBytes();

// Makes folder current, or answers why not (its systemError() ENOENT,
// ENOTDIR, EACCES...).
IoResult enterFolder(const QByteArray& folder);

// What stands at path, links followed.
bool isFolderAt(const QByteArray& path);
bool isFileAt(const QByteArray& path);       // a regular file
bool isExecutableAt(const QByteArray& path); // a regular file this user may run

// 0 when folder can be listed, else the system's error (EACCES for a folder
// of mode 0000), so that a name not found there is told with its cause.
int folderListingError(const QByteArray& folder);

// The folder that holds path, or "." for a bare name.
QByteArray folderOfPath(const QByteArray& path);

// path made absolute against the current folder, for messages and to start.
QByteArray absolutePathBytes(const QByteArray& path);
