// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Gives tests raw file access, a ready-made configuration and ways to inspect what a save left
// behind. The functions share no state, and failures come back as values: empty bytes, false, or
// "<missing>". An empty result from readBytes can therefore mean an empty file or one that did not
// open.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

bool setWriteProtected(const QString& path, bool on) {
    // setPermissions replaces the whole set, so the read permissions are named in both cases.
    const QFileDevice::Permissions read = QFileDevice::ReadOwner | QFileDevice::ReadUser |
                                          QFileDevice::ReadGroup | QFileDevice::ReadOther;
    return QFile::setPermissions(
        path, on ? read : read | QFileDevice::WriteOwner | QFileDevice::WriteUser);
}

QByteArray configValue(const QByteArray& ini, const QByteArray& key) {
    for (QByteArray line : ini.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        // The tab after the key keeps "sound" from matching "sound_timers". Cutting after the last
        // tab skips the padding: "sound\t\t\t1" gives "1".
        if (line.startsWith(key + '\t'))
            return line.mid(line.lastIndexOf('\t') + 1);
    }
    return "<missing>";
}

QByteArray completeConfig(const QByteArray& romDir) {
    QByteArray config = "ROMpath\t\t\t" + romDir + "\n";
    config += "EepromPath\t\t/eeprom\nBootromPath\t\t/bootrom/jagboot.rom\n"
              "sound\t\t\t1\nsound_timers\t\t0\nsound_output\t\t0\nframelimit\t\t1\n"
              "fullscreen\t\t0\nwidth\t\t\t320\nheight\t\t\t240\nshow_fps\t\t0\n"
              "boot_from_bootrom\t0\nsound_frequency\t\t22050\nsoundbuffer_size\t2048\n"
              "sound_latency\t\t20\n";
    // Adds 21 lines, such as "joypad1_left\t\tK1".
    for (const char* key :
         {"left", "right", "up", "down", "a", "b", "c", "pause", "option", "0",    "1",
          "2",    "3",     "4",  "5",    "6", "7", "8", "9",     "star",   "sharp"})
        config += QByteArray("joypad1_") + key + "\t\tK1\n";
    return config;
}

QStringList saveLeftovers(const QString& root) {
    QStringList found;
    for (const QString& dir : {QStringLiteral("emu"), QStringLiteral("emu/VELKcfg")}) {
        // The names begin with a dot, which makes them hidden on Unix, so entryList needs
        // QDir::Hidden to list them. A folder that does not exist adds nothing.
        const QStringList names = QDir(root + QLatin1Char('/') + dir)
                                      .entryList({QStringLiteral(".velk-save-*")},
                                                 QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& name : names)
            found << dir + QLatin1Char('/') + name;
    }
    return found;
}
