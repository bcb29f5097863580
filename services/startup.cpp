// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/startup.h"

#include "core/emulator_ini.h"
#include "core/file_copy.h"
#include "core/file_name.h"
#include "core/folder_path.h"
#include "core/product_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const char kSettingsDir[] = VELK_SETTINGS_DIR;
const char kConfigFile[] = VELK_CONFIG_FILE;
const char kConfigBackup[] = VELK_CONFIG_BACKUP;

// Takes off one newline at most: "roms\n\n" keeps its first.
QByteArray withoutTrailingNewline(QByteArray value) {
    if (value.endsWith('\n'))
        value.chop(1);
    return value;
}

void setStateFromConfig(const EmulatorSettings& settings, LauncherState& state) {
    state.romDir = withoutTrailingNewline(settings.ROMpath.bytes());
    state.romName.clear();
    state.switches.clear();
    state.configRead = true;
}

void setStateWithoutConfig(LauncherState& state) {
    state.exePath.clear();
    state.romDir.clear();
    state.romName.clear();
    state.switches.clear();
    state.configRead = false;
}

} // namespace

bool settingsDirectoryExists() {
    return QFileInfo::exists(QString::fromLatin1(kSettingsDir));
}

void createSettingsDirectory() {
    QDir().mkdir(QString::fromLatin1(kSettingsDir));
}

IoResult backupEmulatorConfig() {
    return copyFileOnce(QString::fromLatin1(kConfigFile), QString::fromLatin1(kConfigBackup));
}

StartupRead readStartupFiles(EmulatorSettings& settings, LauncherState& state,
                             EmulatorSearch search) {
    StartupRead read;
    read.config = readEmulatorIni(settings, configFileName());
    // The emulator is remembered whatever became of vx.ini: a file another
    // program holds for a moment must not make the launcher forget it.
    const LocationRead location = readEmulatorLocation();
    read.location = location.outcome;
    const bool found = location.outcome == LocationReadOutcome::Found;
    if (!read.config) {
        setStateWithoutConfig(state);
        if (found)
            state.exePath = location.path;
        return read;
    }
    state.configBase = settings;
    if (found) {
        state.exePath = location.path;
    } else if (search == EmulatorSearch::StoredOrHere && state.exePath.isEmpty()) {
        // An emulator already held (chosen at a first start, not stored) is kept.
        const QByteArray here = emulatorIn(currentFolderBytes());
        if (!here.isEmpty()) {
            state.exePath = here;
            read.foundHere = saveEmulatorLocation(here);
        }
    }
    setStateFromConfig(settings, state);
    return read;
}

QString configFileName() {
    return QString::fromLatin1(kConfigFile);
}

bool holdsEmulatorConfig(const FilePath& folder) {
    const QByteArray dir = folder.bytes();
    return isFileAt(dir.isEmpty() ? QByteArray(kConfigFile) : dir + '/' + kConfigFile);
}

namespace {

// By its bytes: a folder whose name is not UTF-8 is found as it is.
QByteArray storedFolderBytes() {
    const LocationRead stored = readEmulatorLocation();
    if (stored.outcome != LocationReadOutcome::Found || stored.path.isEmpty())
        return QByteArray();
    return folderOfPath(absolutePathBytes(stored.path));
}

} // namespace

QString storedEmulatorFolder() {
    return fileNameText(storedFolderBytes());
}

EmulatorFolder enterEmulatorFolder() {
    if (holdsEmulatorConfig())
        return EmulatorFolder::Here;
    const QByteArray folder = storedFolderBytes();
    if (folder.isEmpty())
        return EmulatorFolder::Unknown;
    if (!isFolderAt(folder) && !isFileAt(folder))
        return EmulatorFolder::Gone;
    if (!holdsEmulatorConfig(folder) || !enterFolder(folder))
        return EmulatorFolder::Unknown;
    return EmulatorFolder::Entered;
}

QByteArray emulatorIn(const FilePath& folder) {
    const QByteArray dir = folder.bytes() + '/';
    const QByteArray native = dir + "vx";
    if (isExecutableAt(native))
        return absolutePathBytes(native);
    // A Windows build needs no execute bit: it is started through wine elsewhere.
    const QByteArray windows = dir + "vx.exe";
    if (isFileAt(windows))
        return absolutePathBytes(windows);
    return {};
}
