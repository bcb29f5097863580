#include "services/startup.h"

#include "core/emulator_ini.h"
#include "core/value_number.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const char kSettingsDir[] = "VELKcfg";
const char kConfigFile[] = "vx.ini";
const char kConfigBackup[] = "vx.ini.BAK";

QByteArray withoutTrailingNewline(QByteArray value) {
    if (value.endsWith('\n'))
        value.chop(1);
    return value;
}

void setStateFromConfig(const EmulatorSettings& settings, LauncherState& state) {
    state.rom_dir = withoutTrailingNewline(settings.ROMpath.bytes());
    state.rom_name.clear();
    state.switches.clear();
    state.bootrom_on = valueAsNumber(settings.boot_from_bootrom.c_str());
    state.dsp_on = 0;
    state.fullscreen_on = valueAsNumber(settings.fullscreen.c_str());
    state.show_fps_on = valueAsNumber(settings.show_fps.c_str());
    state.sound_on = valueAsNumber(settings.sound.c_str());
    // Known even when the store held no location: the launch reports that.
    state.exe_known = 1;
    state.config_loaded = 1;
}

void setStateWithoutConfig(LauncherState& state) {
    state.exe_path.clear();
    state.rom_dir.clear();
    state.rom_name.clear();
    state.switches.clear();
    state.bootrom_on = 0;
    state.dsp_on = 0;
    state.fullscreen_on = 1;
    state.show_fps_on = 1;
    state.sound_on = 1;
    state.exe_known = 0;
    state.config_loaded = 0;
}

} // namespace

bool settingsDirectoryExists() {
    return QFileInfo::exists(QString::fromLatin1(kSettingsDir));
}

void createSettingsDirectory() {
    QDir().mkdir(QString::fromLatin1(kSettingsDir));
}

void backupEmulatorConfig() {
    // QFile::copy never replaces an existing target.
    QFile::copy(QString::fromLatin1(kConfigFile), QString::fromLatin1(kConfigBackup));
}

StartupRead readStartupFiles(EmulatorSettings& settings, LauncherState& state) {
    StartupRead read;
    read.config = ReadEmulatorIni(settings, configFileName());
    if (!read.config) {
        setStateWithoutConfig(state);
        return read;
    }
    state.configBase = settings;
    const LocationRead location = readEmulatorLocation();
    read.location = location.outcome;
    if (location.outcome == LocationReadOutcome::Found)
        state.exe_path = location.path;
    setStateFromConfig(settings, state);
    return read;
}

QString configFileName() {
    return QString::fromLatin1(kConfigFile);
}

QString configUnreadableMessage(const IoResult& result, const QString& folder) {
    if (folder.isEmpty())
        return QStringLiteral("Can't open 'vx.ini'... (%1)").arg(result.reason());
    return QStringLiteral("Can't open 'vx.ini' in '%1'... (%2)")
        .arg(QDir::toNativeSeparators(folder), result.reason());
}

bool holdsEmulatorConfig(const QString& folder) {
    const QString dir = folder.isEmpty() ? QDir::currentPath() : folder;
    return QFileInfo(QDir(dir).filePath(QString::fromLatin1(kConfigFile))).isFile();
}

EmulatorFolder enterEmulatorFolder() {
    if (holdsEmulatorConfig())
        return EmulatorFolder::Here;
    const LocationRead stored = readEmulatorLocation();
    if (stored.outcome != LocationReadOutcome::Found || stored.path.isEmpty())
        return EmulatorFolder::Unknown;
    const QString folder = QFileInfo(QFile::decodeName(stored.path)).absolutePath();
    if (!holdsEmulatorConfig(folder) || !QDir::setCurrent(folder))
        return EmulatorFolder::Unknown;
    return EmulatorFolder::Entered;
}

QByteArray emulatorIn(const QString& folder) {
    const QFileInfo native(QDir(folder).filePath(QStringLiteral("vx")));
    if (native.isFile() && native.isExecutable())
        return QFile::encodeName(QDir::toNativeSeparators(native.absoluteFilePath()));
    // A Windows build needs no execute bit: it is started through wine elsewhere.
    const QFileInfo windows(QDir(folder).filePath(QStringLiteral("vx.exe")));
    if (windows.isFile())
        return QFile::encodeName(QDir::toNativeSeparators(windows.absoluteFilePath()));
    return {};
}
