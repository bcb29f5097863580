#include "services/game_profile.h"

#include "core/emulator_ini.h"
#include "core/value_number.h"
#include "services/changes_on_disk.h"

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
        !state.profile_path.isEmpty() && ReadEmulatorIni(settings, state.profile_path.bytes()) == 1;
    state.bootrom_on = valueAsNumber(settings.boot_from_bootrom.c_str());
    state.fullscreen_on = valueAsNumber(settings.fullscreen.c_str());
    state.sound_on = valueAsNumber(settings.sound.c_str());
    state.show_fps_on = valueAsNumber(settings.show_fps.c_str());
    return found;
}

int writeGameProfile(const EmulatorSettings& settings, LauncherState& state) {
    if (state.profile_path.isEmpty())
        return 0;
    // By its bytes: a ROM named in Latin-1 keeps a profile of its own.
    return saveSettings(settings, state.profileBase, state.profile_path.bytes());
}
