// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/answer.h"

#include <QByteArray>
#include <QString>

// The ROM name as the emulator may be given it on its command line, worked
// out ahead of the start.
struct RomArgument {
    QByteArray name;      // as the ROM list holds it (file_name.h)
    QByteArray shortName; // its 8.3 short name, where the code page cannot spell name; or empty
    bool spelt = true;    // whether the system's code page spells name
    // What it was worked out for, so that one worked out ahead is used only
    // for the same ROM in the same folder.
    QString romFolder;
    QByteArray romName;
};

// An emulator built for the ANSI code page gets its command line in that
// code page, where a name the code page cannot spell arrives as "????.jag".
// romArgument finds out whether the code page spells the name and, where it
// does not, the name's 8.3 short name, where the volume keeps one. romFolder
// is the folder the emulator looks for it in, absolute. On Linux and macOS
// the name always passes as it is. The short name is asked of the ROM
// folder, so this may block as long as the folder takes: GO! works it out
// beside the window, with its check (rom_check.h).
RomArgument romArgument(const QString& romFolder, const QByteArray& romName);

// What the emulator at program is handed, by what it can open: the name as
// it is where the code page spells it or where the program reads its command
// line in Unicode (so that its saves are named after the game); else the
// short name, which it opens as well; else the name as it is, with a warning
// (a note) that it may not open it. Reads the program's import table on Windows.
struct RomName {
    QByteArray name;
};
using RomNameForEmulator = Answer<Done, RomName>;
RomNameForEmulator romNameForEmulator(const RomArgument& argument, const QByteArray& program);
