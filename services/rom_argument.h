// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// The ROM name as the emulator gets it on its command line.
struct RomArgument {
    QByteArray name; // as the ROM list holds it (file_name.h)
    QString warning; // why an emulator may not open it, or empty
    // What it was worked out for, so that one worked out ahead is used only
    // for the same ROM in the same folder.
    QString romFolder;
    QByteArray romName;
};

// An emulator built for the ANSI code page gets its command line in that
// code page, where a name the code page cannot spell arrives as "????.jag".
// Such a name is passed as its 8.3 short name where the volume keeps one
// (the emulator finds the file by either); else as it is, with a warning,
// since a Unicode build of the emulator opens it all the same. romFolder is
// the folder the emulator looks for it in, absolute. On Linux and macOS the
// name always passes as it is. The short name is asked of the ROM folder, so
// this may block as long as the folder takes: GO! works it out beside the
// window, with its check (rom_check.h).
RomArgument romArgument(const QString& romFolder, const QByteArray& romName);
