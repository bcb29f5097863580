// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/rom_argument.h"

#include "core/file_name.h"
#include "services/rom_argument_platform.h"

#include <QDir>

RomArgument romArgument(const QString& romFolder, const QByteArray& romName) {
    const QString name = fileNameText(romName);
    // What the paths of vx.ini may hold, the command line's code page may too.
    if (settingsPathBytes(name))
        return {romName, QString(), romFolder, romName};
    const std::optional<QString> shortName = shortFileName(QDir(romFolder).filePath(name));
    if (shortName && settingsPathBytes(*shortName))
        return {fileNameBytes(*shortName), QString(), romFolder, romName};
    return {romName,
            QStringLiteral("The system's code page cannot spell '%1', and its volume keeps no "
                           "short name for it: an emulator built for that code page cannot open "
                           "it (a Unicode one can, so it was started all the same).")
                .arg(name),
            romFolder, romName};
}
