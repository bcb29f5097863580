#include "services/game_profile_load.h"

#include "services/changes_on_disk.h"
#include "services/game_profile.h"
#include "services/startup.h"

bool loadGameProfile(EmulatorSettings& settings, LauncherState& state, QByteArrayView entry,
                     const GameProfileLoadSteps& steps) {
    // The profile is read over current values, so it still wins over an older
    // vx.ini value while a change made on disk since reaches a game without one.
    const SettingsKeySet taken = takeInChangesOnDisk(settings, state.configBase, configFileName());
    if (taken.any() && steps.configTakenIn)
        steps.configTakenIn(taken);

    state.profile_path = profilePathForEntry(entry);
    const QByteArray path = state.profile_path.bytes();
    if (steps.loading)
        steps.loading(path);
    const IoResult read = readGameProfile(settings, state);
    // What the file holds, should the write below fail.
    state.profileBase = settings;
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
