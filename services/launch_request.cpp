// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/launch_request.h"

#include "core/file_name.h"
#include "core/value_number.h"

#include <QDir>

QByteArray launchSwitches(const EmulatorSettings& settings, bool dsp) {
    QByteArray switches;
    if (valueIsOn(settings.sound.c_str()))
        switches += " -sound";
    if (dsp)
        switches += " -dsp";
    if (valueIsOn(settings.fullscreen.c_str()))
        switches += " -fullscreen";
    if (valueIsOn(settings.boot_from_bootrom.c_str()))
        switches += " -bootrom";
    if (valueIsOn(settings.show_fps.c_str()))
        switches += " -showfps";
    return switches;
}

QString emulatorRomFolder(const EmulatorSettings& settings, const QString& workingDirectory) {
    // The emulator looks for the ROM in the folder vx.ini names, from its own.
    QByteArray romFolder = settings.ROMpath.bytes();
    if (romFolder.endsWith('\n'))
        romFolder.chop(1);
    return QDir(workingDirectory.isEmpty() ? QDir::currentPath() : workingDirectory)
        .absoluteFilePath(settingsPathText(romFolder));
}
