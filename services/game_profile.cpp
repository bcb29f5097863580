#include "services/game_profile.h"

#include "core/emulator_ini.h"
#include "core/folder_lock.h"
#include "core/product_names.h"
#include "services/changes_on_disk.h"
#include "services/messages.h"
#include "services/startup.h"

#include <QDir>

QByteArray profilePathForEntry(QByteArrayView entry) {
    // The last four characters are the extension with its dot as the scan
    // lists names, so game.jag and game.zip share one profile.
    const QByteArrayView name = entry.size() >= 4 ? entry.chopped(4) : entry;
    QByteArray path(VELK_SETTINGS_DIR);
    path += char(QDir::separator().toLatin1());
    path += name;
    path += ".pti";
    return path;
}

IoResult readGameProfile(EmulatorSettings& settings, LauncherState& state, SettingsKeySet* named) {
    // Read into an empty record: the reader sets only the keys the file names
    // (with a value), so those are the ones not empty after it.
    EmulatorSettings profile;
    const IoResult found = state.profilePath.isEmpty()
                               ? IoResult::missing()
                               : readEmulatorIni(profile, state.profilePath.bytes());
    SettingsKeySet keys;
    if (found) {
        for (int i = 0; i < kSettingsKeyCount; ++i) {
            keys[i] = *settingsValue(profile, i) != '\0';
            if (keys[i])
                settingsField(settings, i).assign(settingsValue(profile, i));
        }
    }
    if (named)
        *named = keys;
    setFlagsFromSettings(state, settings);
    return found;
}

IoResult writeGameProfile(const EmulatorSettings& settings, LauncherState& state) {
    if (state.profilePath.isEmpty())
        return IoResult::missing();
    // By its bytes: a ROM named in Latin-1 keeps a profile of its own.
    return saveSettings(settings, state.profileBase, state.profilePath.bytes());
}

bool loadGameProfile(EmulatorSettings& settings, LauncherState& state, QByteArrayView entry,
                     const GameProfileLoadSteps& steps) {
    // No other launcher saves here between these reads and the write below.
    const FolderLock lock;
    if (!lock.held()) {
        // Nothing is read or written: the settings held stay, and so does
        // the profile until another game is selected.
        state.profilePath = profilePathForEntry(entry);
        state.profileBase = settings;
        state.profileNotRead = true;
        setFlagsFromSettings(state, settings);
        if (steps.failed)
            steps.failed(lockNotHeldAtSelectionMessage(lock));
        if (steps.loaded)
            steps.loaded();
        return false;
    }

    // The profile is read over current values, so it still wins over an older
    // vx.ini value while a change made on disk since reaches a game without one.
    // vx.ini is not written here: one that cannot be read is only told.
    const TakenIn taken = takeInChangesOnDisk(settings, state.configBase, configFileName(),
                                              state.touched | state.fromProfile);
    if (!taken.read && !taken.read.isMissing() && steps.configUnreadable)
        steps.configUnreadable(configNotRereadMessage(taken.read));
    if (taken.keys.any() && steps.configTakenIn)
        steps.configTakenIn(taken.keys);

    state.profilePath = profilePathForEntry(entry);
    const QByteArray path = state.profilePath.bytes();
    if (steps.loading)
        steps.loading(path);
    SettingsKeySet named;
    const IoResult read = readGameProfile(settings, state, &named);
    // The game's own values, where they differ from vx.ini's, stand against
    // vx.ini until GO! writes it; the picks the profile replaced are gone.
    state.fromProfile = named & differingKeys(settings, state.configBase);
    state.touched &= ~named;
    // What the file holds, should the write below fail.
    state.profileBase = settings;
    state.profileNotRead = !read && !read.isMissing();
    if (read.isMissing() && steps.notFound)
        steps.notFound(path);
    if (state.profileNotRead && steps.failed)
        steps.failed(profileUnreadableMessage(path, read));
    if (steps.loaded)
        steps.loaded();
    if (!state.profileNotRead) {
        const IoResult written = writeGameProfile(settings, state);
        if (!written && steps.failed)
            steps.failed(profileNotWrittenMessage(path, written));
    }
    return read.ok();
}
