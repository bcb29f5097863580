// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/rom_argument.h"

#include "core/file_name.h"
#include "services/messages.h"
#include "services/rom_argument_platform.h"

#include <QDir>

// Settles the name in two steps: romArgument asks the ROM folder ahead of the start, and
// romNameForEmulator later chooses from that answer by what the program reads, without going back
// to the folder.
RomArgument romArgument(const QString& romFolder, const QByteArray& romName) {
    RomArgument argument{romName, QByteArray(), true, romFolder, romName};
    const QString name = fileNameText(romName);
    // What the paths of vx.ini may hold, the command line's code page may too.
    if (settingsPathBytes(name))
        return argument;
    argument.spelt = false;
    const std::optional<QString> shortName = shortFileName(QDir(romFolder).filePath(name));
    // The short name has to pass the same test as the long one; if it fails, shortName stays empty
    // and romNameForEmulator falls through to its warning.
    if (shortName && settingsPathBytes(*shortName))
        argument.shortName = fileNameBytes(*shortName);
    return argument;
}

RomNameForEmulator romNameForEmulator(const RomArgument& argument, const QByteArray& program) {
    RomNameForEmulator given;
    if (argument.spelt || readsUnicodeCommandLine(fileNameText(program))) {
        given.name = argument.name;
    } else if (!argument.shortName.isEmpty()) {
        given.name = argument.shortName;
    } else {
        given.name = argument.name;
        given.warn(romNameNotSpeltMessage(argument.name));
    }
    return given;
}
