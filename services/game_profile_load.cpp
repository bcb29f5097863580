#include "services/game_profile_load.h"

#include "services/game_profile.h"

bool loadGameProfile(EmulatorSettings& settings, LauncherState& state, QByteArrayView entry,
                     const GameProfileLoadSteps& steps) {
    state.profile_path = profilePathForEntry(entry);
    const QByteArray path = state.profile_path.bytes();
    if (steps.loading)
        steps.loading(path);
    const IoResult read = readGameProfile(settings, state);
    state.profile_kept = !read && !read.isMissing();
    if (read.isMissing() && steps.notFound)
        steps.notFound(path);
    if (state.profile_kept && steps.failed)
        steps.failed(profileUnreadableMessage(path, read));
    if (steps.loaded)
        steps.loaded();
    if (!state.profile_kept) {
        const IoResult written = writeGameProfile(settings, state);
        if (!written && steps.failed)
            steps.failed(profileNotWrittenMessage(path, written));
    }
    return read.ok();
}
