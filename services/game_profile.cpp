#include "services/game_profile.h"

#include "core/emulator_ini.h"
#include "core/value_number.h"

#include <QDir>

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

bool readGameProfile(EmulatorSettings& settings, LauncherState& state) {
    const bool found =
        !state.profilePath.isEmpty() && readEmulatorIni(settings, state.profilePath.bytes()) == 1;
    state.bootromOn = valueAsNumber(settings.boot_from_bootrom.c_str());
    state.fullscreenOn = valueAsNumber(settings.fullscreen.c_str());
    state.soundOn = valueAsNumber(settings.sound.c_str());
    state.showFpsOn = valueAsNumber(settings.show_fps.c_str());
    return found;
}

int writeGameProfile(const EmulatorSettings& settings, const LauncherState& state) {
    if (state.profilePath.isEmpty())
        return 0;
    // By its bytes: a ROM named in Latin-1 keeps a profile of its own.
    return writeEmulatorIni(settings, state.profilePath.bytes());
}
