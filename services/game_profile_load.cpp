#include "services/game_profile_load.h"

#include "services/game_profile.h"

bool loadGameProfile(EmulatorSettings& settings, LauncherState& state, QByteArrayView entry,
                     const GameProfileLoadSteps& steps) {
    state.profilePath = profilePathForEntry(entry);
    const QByteArray path = state.profilePath.bytes();
    if (steps.loading)
        steps.loading(path);
    const bool found = readGameProfile(settings, state);
    if (!found && steps.notFound)
        steps.notFound(path);
    if (steps.loaded)
        steps.loaded();
    // The result is not examined: a missing settings directory shows again at
    // the next selection, as a missing profile.
    writeGameProfile(settings, state);
    return found;
}
