// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Raw file bytes in and out, for tests that prepare and inspect files on disk.

// The whole file, or empty when it cannot be opened.
QByteArray readBytes(const QString& path);

// Replaces the file with bytes, making its folder when missing; false unless
// every byte was written.
bool writeBytes(const QString& path, const QByteArray& bytes);
// Takes the write permission off the file (on), or gives it back: on Windows
// its read-only attribute. The user's way of keeping a file as it is.
bool setWriteProtected(const QString& path, bool on);

// The value of key in a written vx.ini or profile: what follows the last tab
// of the key's line, whichever line end the file uses; "<missing>" without it.
QByteArray configValue(const QByteArray& ini, const QByteArray& key);

// A vx.ini that names every key once, its ROM directory romDir (file-system
// bytes); of the four boxes only sound is on, and every joypad key is "K1".
// Lines added after it override, since the last occurrence of a key wins.
QByteArray completeConfig(const QByteArray& romDir);

// The new files of saves still lying about in the emulator folder emu (below
// root) and its settings folder, as "emu/NAME" and "emu/VELKcfg/NAME".
QStringList saveLeftovers(const QString& root);
