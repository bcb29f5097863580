/*
 * Recomputes four check-box flags from the settings' text; they are copies, so a later change of
 * value needs another call.
 */
#include "core/launcher_state.h"

#include "core/value_number.h"

void setFlagsFromSettings(LauncherState& state, const EmulatorSettings& settings) {
    state.soundOn = valueIsOn(settings.sound.c_str());
    state.bootromOn = valueIsOn(settings.boot_from_bootrom.c_str());
    state.fullscreenOn = valueIsOn(settings.fullscreen.c_str());
    state.showFpsOn = valueIsOn(settings.show_fps.c_str());
}
