// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/file_path.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// File names and settings paths as the launcher holds them: bytes.
//
// A file name (a ROM entry, a profile path, the emulator's location) must come
// back exactly as the file system gave it. On Linux and macOS that is the
// file system's own bytes; on Windows names are UTF-16, held as UTF-8, which
// keeps every name whatever the system's code page.
QByteArray fileNameBytes(const QString& name);
QString fileNameText(QByteArrayView bytes);

// A path kept in the settings record and written to vx.ini (ROMpath,
// EepromPath, BootromPath) is in the encoding the emulator reads: the file
// system's bytes on Linux and macOS, the ANSI code page on Windows.
// settingsPathBytes answers nothing for a path that encoding cannot hold.
std::optional<QByteArray> settingsPathBytes(const QString& path);
QString settingsPathText(QByteArrayView bytes);
// The same path as the file system takes it: its own bytes on Linux and
// macOS, so that a folder whose name is not UTF-8 is still found.
FilePath settingsPathFile(QByteArrayView bytes);
