#include "services/game_profile.h"

#include "core/emulator_ini.h"
#include "core/value_number.h"
#include "services/changes_on_disk.h"

#include <QDir>
#include <QFile>

QByteArray profilePathForEntry(QByteArrayView entry) {
    // The last four characters are the extension with its dot as the scan
    // lists names, so game.jag and game.zip share one profile.
    const QByteArrayView name = entry.size() >= 4 ? entry.chopped(4) : entry;
    QByteArray path("VELKcfg");
    path += char(QDir::separator().toLatin1());
    path += name;
    path += ".pti";
    return path;
}

IoResult readGameProfile(EmulatorSettings& settings, LauncherState& state) {
    const IoResult found = state.profile_path.isEmpty()
                               ? IoResult::missing()
                               : ReadEmulatorIni(settings, state.profile_path.bytes());
    state.bootrom_on = valueAsNumber(settings.boot_from_bootrom.c_str());
    state.fullscreen_on = valueAsNumber(settings.fullscreen.c_str());
    state.sound_on = valueAsNumber(settings.sound.c_str());
    state.show_fps_on = valueAsNumber(settings.show_fps.c_str());
    return found;
}

IoResult writeGameProfile(const EmulatorSettings& settings, LauncherState& state) {
    if (state.profile_path.isEmpty())
        return IoResult::missing();
    // By its bytes: a ROM named in Latin-1 keeps a profile of its own.
    return saveSettings(settings, state.profileBase, state.profile_path.bytes());
}

QString profileUnreadableMessage(const QByteArray& profilePath, const IoResult& result) {
    return QStringLiteral("Cannot read '%1': %2. It is kept as it is; the settings already "
                          "held stay in use.")
        .arg(QDir::toNativeSeparators(QFile::decodeName(profilePath)), result.reason());
}

QString profileNotWrittenMessage(const QByteArray& profilePath, const IoResult& result) {
    QString text = QStringLiteral("Cannot write '%1': %2.")
                       .arg(QDir::toNativeSeparators(QFile::decodeName(profilePath)),
                            result.reason());
    if (result.damaged())
        text += QStringLiteral(" The file may be damaged.");
    return text;
}
