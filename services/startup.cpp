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
    state.romDir = withoutTrailingNewline(settings.ROMpath.bytes());
    state.romName.clear();
    state.switches.clear();
    state.bootromOn = valueAsNumber(settings.boot_from_bootrom.c_str());
    state.dspOn = false;
    state.fullscreenOn = valueAsNumber(settings.fullscreen.c_str());
    state.showFpsOn = valueAsNumber(settings.show_fps.c_str());
    state.soundOn = valueAsNumber(settings.sound.c_str());
    // Known even when the store held no location: the launch reports that.
    state.exeKnown = true;
    state.configLoaded = true;
}

void setStateWithoutConfig(LauncherState& state) {
    state.exePath.clear();
    state.romDir.clear();
    state.romName.clear();
    state.switches.clear();
    state.bootromOn = false;
    state.dspOn = false;
    state.fullscreenOn = true;
    state.showFpsOn = true;
    state.soundOn = true;
    state.exeKnown = false;
    state.configLoaded = false;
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
    read.configRead = readEmulatorIni(settings, QString::fromLatin1(kConfigFile)) == 1;
    if (!read.configRead) {
        setStateWithoutConfig(state);
        return read;
    }
    const LocationRead location = readEmulatorLocation();
    read.location = location.outcome;
    if (location.outcome == LocationReadOutcome::Found)
        state.exePath = location.path;
    setStateFromConfig(settings, state);
    return read;
}

QString configUnreadableMessage() {
    return QStringLiteral("Can't open 'vx.ini'...");
}

QString locationUnreadableMessage() {
    return QStringLiteral(
        "Unable to get registry key software/VELK/exepath. Please select vx.exe manually");
}
