// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// The ROM name as the emulator gets it on its command line.
struct RomArgument {
    QByteArray name; // as the ROM list holds it (file_name.h)
    QString warning; // why an emulator may not open it, or empty
};

// An emulator built for the ANSI code page gets its command line in that
// code page, where a name the code page cannot spell arrives as "????.jag".
// Such a name is passed as its 8.3 short name where the volume keeps one
// (the emulator finds the file by either); else as it is, with a warning,
// since a Unicode build of the emulator opens it all the same. romFolder is
// the folder the emulator looks for it in, absolute. On Linux and macOS the
// name always passes as it is.
RomArgument romArgument(const QString& romFolder, const QByteArray& romName);
