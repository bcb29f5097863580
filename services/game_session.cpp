// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/game_session.h"

#include "core/file_name.h"
#include "core/folder_lock.h"
#include "services/emulator_process.h"
#include "services/game_profile.h"
#include "services/launch_by_name.h"
#include "services/messages.h"

#include <QDir>

namespace {

int romPathKey() {
    static const int key = settingsKeyIndex("ROMpath");
    return key;
}

bool unreadable(const IoResult& read) {
    return !read && !read.isMissing();
}

} // namespace

StartupRead GameSession::start(EmulatorSearch search) {
    game_.clear();
    sharedKeys_.reset();
    gameKeys_.reset();
    return readStartupFiles(settings_, state_, search);
}

SessionResult GameSession::prepareFolder() {
    SessionResult result;
    if (!settingsDirectoryExists()) {
        result.notes << Note{Note::FolderCreated, QString()};
        createSettingsDirectory();
    }
    // After the read, which refuses a FIFO or device at vx.ini: the backup
    // is only ever a copy of a regular file, and made while no other
    // launcher rewrites vx.ini.
    if (!state_.configRead)
        return result;
    const FolderLock lock;
    const IoResult backup = lock.held() ? backupEmulatorConfig() : lock.result();
    if (unreadable(backup))
        result.warn(backupNotMadeMessage(backup));
    return result;
}

void GameSession::pick(int key, const QByteArray& value) {
    if (key < 0 || key >= kSettingsKeyCount)
        return;
    settingsField(settings_, key).assign(value);
    state_.touched.set(key);
    // With no game selected, the pick is the shared settings': every game
    // selected later starts from it.
    if (game_.isEmpty()) {
        settingsField(sharedPicks_, key).assign(value);
        sharedKeys_.set(key);
    } else {
        gameKeys_.set(key);
    }
}

void GameSession::pickSwitch(int key, bool on) {
    pick(key, on ? QByteArrayLiteral("1\n") : QByteArrayLiteral("0\n"));
}

GameSession::TakeIn GameSession::takeIn(const LastLaunch& last, bool withProfile) {
    TakeIn taken;
    SettingsKeySet kept = state_.touched | state_.fromProfile;
    if (!game_.isEmpty()) {
        // vx.ini holds the settings of the game last launched, and what its
        // emulator saved after it: another game's are never taken in, nor
        // those of a launch no record names.
        if (!last.names(state_.profilePath.bytes()))
            kept.set();
        // The picked ROM was listed from the list's folder: another one
        // would start another game of that name, or none.
        kept[romPathKey()] = true;
    }
    taken.config = takeInChangesOnDisk(settings_, state_.configBase, configFileName(), kept);
    if (!game_.isEmpty() && withProfile && !state_.profileNotRead &&
        !state_.profilePath.isEmpty()) {
        // Where both changed a key the user left alone, vx.ini's is taken:
        // the emulator saves there after the GO! that wrote both.
        SettingsKeySet profileKept = state_.touched | taken.config.keys;
        profileKept[romPathKey()] = true;
        taken.profile = takeInChangesOnDisk(settings_, state_.profileBase,
                                            state_.profilePath.bytes(), profileKept);
    }
    return taken;
}

bool GameSession::followRomFolder() {
    QByteArray romDir = settings_.ROMpath.bytes();
    romDir.chop(romDir.endsWith('\n') ? 1 : 0);
    if (romDir == state_.romDir.bytes())
        return false;
    state_.romDir = romDir;
    return true;
}

void GameSession::leaveGame(SessionResult& result) {
    // The picks made for this game are its own: into its profile, merged
    // with what another launcher wrote there since, under the caller's lock.
    if (!game_.isEmpty() && gameKeys_.any() && !state_.profileNotRead &&
        !state_.profilePath.isEmpty()) {
        SettingsKeySet kept = state_.touched;
        kept[romPathKey()] = true;
        const TakenIn profile =
            takeInChangesOnDisk(settings_, state_.profileBase, state_.profilePath.bytes(), kept);
        if (unreadable(profile.read)) {
            result.warn(profileUnreadableMessage(state_.profilePath.bytes(), profile.read));
        } else {
            const EmulatorSettings replaced = state_.profileBase;
            if (const IoResult written = saveSettings(settings_, state_.profileBase,
                                                      state_.profilePath.bytes(), profile.held());
                !written)
                result.warn(profileNotWrittenMessage(state_.profilePath.bytes(), written));
            else
                keepHistory(result, historyAdditions(nullptr, &replaced));
        }
    }
    // The shared settings again: vx.ini as last read or written, and the
    // picks made while no game was selected.
    settings_ = sharedSettings();
    if (state_.configRead)
        settings_.ROMpath = state_.romDir.bytes() + '\n';
    state_.touched = sharedKeys_;
    state_.fromProfile.reset();
    state_.profileNotRead = false;
    state_.profilePath.clear();
    game_.clear();
    gameKeys_.reset();
    pendingHistory_.clear();
}

SessionResult GameSession::setRomFolder(const QByteArray& romDir) {
    SessionResult result;
    const EmulatorSettings before = settings_;
    if (!game_.isEmpty()) {
        // The game's picks cannot be saved now; they stay with it, and the
        // list with its folder.
        const FolderLock lock;
        if (!lock.held()) {
            result.warn(lockNotHeldAtFolderChangeMessage(lock));
            result.refused = true;
            return result;
        }
        leaveGame(result);
    }
    state_.romDir = romDir;
    pick(romPathKey(), romDir + '\n');
    result.changed = differingKeys(before, settings_);
    return result;
}

SessionResult GameSession::selectGame(const QByteArray& entry, bool saveProfile) {
    SessionResult result;
    const EmulatorSettings before = settings_;
    // No other launcher saves here between these reads and the writes below.
    const FolderLock lock;
    if (!lock.held()) {
        // Neither game's profile can be read or written: the game held stays
        // selected, its picks with it, and the settings shown stay its own.
        result.warn(lockNotHeldAtSelectionMessage(lock, entry, game_));
        result.refused = true;
        return result;
    }
    leaveGame(result);

    // The game's profile is read over the shared settings, once what
    // changed in vx.ini since it was last read is taken into them.
    const TakeIn taken = takeIn(LastLaunch(), false);
    result.filesRead = true;
    if (unreadable(taken.config.read))
        result.warn(configNotRereadMessage(taken.config.read));
    // The list shows another folder now; this entry was listed from the old one.
    if (taken.config.keys[romPathKey()])
        result.romFolderChanged = followRomFolder();

    game_ = entry;
    state_.profilePath = profilePathForEntry(entry);
    result.notes << Note{Note::LoadingProfile, fileNameText(state_.profilePath.bytes())};
    SettingsKeySet named;
    const IoResult read = readGameProfile(settings_, state_, &named);
    // What the file holds, should the write below fail.
    state_.profileBase = settings_;
    // The emulator is told the folder the game was listed in, whatever an
    // older profile names: a moved collection still plays.
    if (state_.configRead) {
        settings_.ROMpath = state_.romDir.bytes() + '\n';
        named[romPathKey()] = false;
    }
    // The game's own values, where they differ from vx.ini's, stand against
    // vx.ini until GO! writes it; the shared picks the profile replaced are gone.
    state_.fromProfile = named & differingKeys(settings_, state_.configBase);
    state_.touched &= ~named;
    state_.profileNotRead = unreadable(read);
    if (read.isMissing())
        result.notes << Note{Note::NoProfile, fileNameText(state_.profilePath.bytes())};
    if (state_.profileNotRead)
        result.warn(profileUnreadableMessage(state_.profilePath.bytes(), read));
    if (saveProfile && !state_.profileNotRead) {
        if (const IoResult written =
                saveSettings(settings_, state_.profileBase, state_.profilePath.bytes());
            !written)
            result.warn(profileNotWrittenMessage(state_.profilePath.bytes(), written));
    }
    result.changed = differingKeys(before, settings_);
    return result;
}

SessionResult GameSession::resumeGame(const QByteArray& entry, const LastLaunch& last) {
    SessionResult result;
    const EmulatorSettings before = settings_;
    game_ = entry;
    gameKeys_.reset();
    state_.profilePath = profilePathForEntry(entry);
    state_.fromProfile.reset();
    EmulatorSettings profile = settings_;
    SettingsKeySet named;
    const IoResult read = readGameProfile(profile, state_, &named);
    // A profile that cannot be read is not written, as at a selection.
    state_.profileNotRead = unreadable(read);
    // What the file holds, against which GO! finds what others changed in it since.
    state_.profileBase = read ? profile : settings_;
    named[romPathKey()] = false;
    if (read && last.written && last.names(state_.profilePath.bytes())) {
        // The launch wrote the same values to both files: a profile value
        // other than the one it wrote was picked or edited since, and is the game's.
        for (int key = 0; key < kSettingsKeyCount; ++key) {
            if (named[key] &&
                qstrcmp(settingsValue(profile, key), settingsValue(*last.written, key)) != 0)
                settingsField(settings_, key).assign(settingsValue(profile, key));
        }
        state_.fromProfile = differingKeys(settings_, state_.configBase);
    }
    result.changed = differingKeys(before, settings_);
    return result;
}

std::optional<RomCheck> GameSession::romCheckFor(const std::optional<QByteArray>& entry) const {
    if (!entry || !state_.configRead)
        return std::nullopt;
    RomCheck check;
    check.folder = state_.romDir.isEmpty() ? FilePath(QDir::rootPath())
                                           : settingsPathFile(state_.romDir.bytes());
    check.shown = QDir::toNativeSeparators(QDir(check.folder.text()).absolutePath());
    check.entry = *entry;
    check.romFolder = emulatorRomFolder(settings_);
    return check;
}

SessionResult GameSession::launch(const std::optional<QByteArray>& entry,
                                  const LaunchOptions& options,
                                  const std::optional<RomCheck>& check) {
    SessionResult result;
    std::optional<RomArgument> argument;
    if (const std::optional<RomCheck> asked = romCheckFor(entry)) {
        // A game deleted since it was listed is not started under its old
        // name; an answer about another entry or folder is no answer.
        const RomCheck& answer =
            check && check->entry == asked->entry && check->folder.bytes() == asked->folder.bytes()
                ? *check
                : *asked;
        if (!answer.listed) {
            result.fail(LaunchOutcome::RomDirSilent, folderNotAnsweringMessage(answer.shown));
            return result;
        }
        if (!*answer.listed) {
            result.fail(LaunchOutcome::RomGone, romGoneMessage(*entry, answer.shown));
            return result;
        }
        argument = answer.argument;
    }
    if (!entry) {
        result.fail(LaunchOutcome::NoRomSelected, noRomSelectedMessage());
        return result;
    }
    state_.romName = *entry;
    state_.switches.clear();
    if (!state_.configRead) {
        result.fail(LaunchOutcome::NotReady, notReadyMessage());
        return result;
    }

    const EmulatorSettings before = settings_;
    // From the re-read to the last write no other launcher may save here,
    // or one of the two changes would be lost.
    const FolderLock lock;
    if (!lock.held()) {
        result.fail(LaunchOutcome::ConfigNotWritten, lockNotHeldAtLaunchMessage(lock));
        return result;
    }
    // GO! starts the game whose settings are held; another entry is
    // selected first, with its profile, as a pick of it would.
    if (*entry != game_) {
        const SessionResult selected = selectGame(*entry, false);
        result.notes << selected.notes;
        result.romFolderChanged = selected.romFolderChanged;
    }
    writeAndStart(*entry, options, argument, result);
    result.changed = differingKeys(before, settings_);
    // vx.ini now holds what the window held: the shared settings are
    // vx.ini's, and no pick is pending.
    if (!state_.touched.any()) {
        sharedKeys_.reset();
        if (options.settingsPerGame)
            gameKeys_.reset();
    }
    return result;
}

void GameSession::writeAndStart(const QByteArray& entry, const LaunchOptions& options,
                                const std::optional<RomArgument>& argument, SessionResult& result) {
    const QByteArray game = state_.profilePath.bytes();
    const LastLaunch last = readLastLaunch();
    if (unreadable(last.read))
        result.warn(lastLaunchUnreadableMessage(last.read));
    const TakeIn taken = takeIn(last, options.settingsPerGame);
    result.filesRead = true;
    // A vx.ini that is there but cannot be read might hold what the emulator
    // saved: it is not written over.
    if (unreadable(taken.config.read)) {
        result.fail(LaunchOutcome::ConfigUnreadable,
                    configNotRereadAtLaunchMessage(configFileName(), taken.config.read));
        return;
    }
    // A profile that could not be read at its selection stays out of use, as
    // the user was told then; one that cannot be read now is not written.
    bool profileWritable = options.settingsPerGame && !state_.profileNotRead;
    if (taken.profile && unreadable(taken.profile->read)) {
        profileWritable = false;
        result.warn(profileUnreadableMessage(game, taken.profile->read));
    }
    // The switches follow the values just taken in from disk.
    state_.switches = launchSwitches(settings_, options.dsp);

    // The record names the game whose settings vx.ini holds: one naming
    // another game goes before vx.ini changes, and comes back should vx.ini
    // stay as it was. Where it cannot go, nothing is written.
    const bool otherGame = last.read.ok() && !last.names(game);
    if (otherGame) {
        if (const IoResult forgotten = forgetLastLaunch(game); !forgotten) {
            result.fail(LaunchOutcome::ConfigNotWritten,
                        lastLaunchNotWrittenAtLaunchMessage(forgotten));
            return;
        }
    }
    const EmulatorSettings replaced = state_.profileBase;
    bool profileWritten = false;
    if (profileWritable) {
        if (const IoResult written = writeGameProfile(
                settings_, state_, taken.profile ? taken.profile->held() : nullptr);
            !written)
            result.warn(profileNotWrittenMessage(game, written));
        else
            profileWritten = true;
    }
    const HistoryAdditions history = historyAdditions(&last, profileWritten ? &replaced : nullptr);
    // Starting the emulator over a stale vx.ini would run it with other
    // settings than the ones shown, so a failed write stops the launch.
    // Each file is read once at GO!: its save compares with the bytes read.
    if (const IoResult written =
            saveSettings(settings_, state_.configBase, configFileName(), taken.config.held());
        !written) {
        // Failing that, no record is left: whose settings vx.ini holds is unknown.
        if (otherGame && !restoreLastLaunch(last)) {
            if (const IoResult forgotten = forgetLastLaunch(QByteArray()); !forgotten)
                result.warn(lastLaunchNotWrittenMessage(forgotten));
        }
        result.fail(LaunchOutcome::ConfigNotWritten,
                    configNotWrittenMessage(configFileName(), written));
        return;
    }
    // Both files now hold what the window holds: nothing of it is pending.
    state_.touched.reset();
    state_.fromProfile.reset();
    // A record read whole and not removed since is what the save compares with.
    const bool lastHeld = last.read.ok() && !otherGame;
    if (const IoResult recorded =
            recordLaunch(game, state_.configBase, lastHeld ? &last.contents : nullptr);
        !recorded) {
        // An older record of this game would vouch for what vx.ini no longer holds.
        result.warn(lastLaunchNotWrittenMessage(recorded));
        if (const IoResult forgotten = forgetLastLaunch(QByteArray()); !forgotten)
            result.warn(lastLaunchNotWrittenMessage(forgotten));
    }
    keepHistory(result, history);

    const QString romFolder = emulatorRomFolder(settings_);
    const RomArgument rom =
        argument && argument->romFolder == romFolder && argument->romName == entry
            ? *argument
            : romArgument(romFolder, entry);
    const RomNameForEmulator given = romNameForEmulator(rom, state_.exePath.bytes());
    result.notes << given.notes;
    const IoResult start =
        startEmulatorProcess(state_.exePath.bytes(), given.name, state_.switches.bytes(),
                             QByteArray(), entry, &result.runStartedMs);
    if (!start)
        result.fail(LaunchOutcome::StartFailed,
                    startFailedMessage(fileNameText(state_.exePath.bytes()), start));
}

SessionResult GameSession::launchByName(const QByteArray& name, bool dsp) {
    SessionResult result;
    // Every refusal comes before anything is written.
    const StartupRead read = start();
    if (!read.config) {
        result.fail(LaunchOutcome::NotReady,
                    configUnreadableMessage(read.config, QDir::currentPath()));
        return result;
    }
    // The window would start with an empty location and fail at GO!; here
    // there is no later chance to choose one.
    if (read.location != LocationReadOutcome::Found || state_.exePath.isEmpty()) {
        result.fail(LaunchOutcome::NoEmulator, locationUnreadableMessage());
        return result;
    }
    const RomEntryFound found = findRomEntry(state_.romDir.bytes(), name);
    if (!found.ok()) {
        result.fail(LaunchOutcome::RomNotFound, found.reason);
        return result;
    }

    // One lock from the backup to the last write: the selection's and GO!'s
    // take it again within it.
    const FolderLock lock;
    if (!lock.held()) {
        result.fail(LaunchOutcome::ConfigNotWritten, lockNotHeldAtLaunchMessage(lock));
        return result;
    }
    const SessionResult prepared = prepareFolder();
    for (const Note& note : prepared.notes) {
        if (note.kind == Note::Warning)
            result.notes << note;
    }

    LaunchOptions options;
    options.dsp = dsp;
    options.settingsPerGame = true;
    // No window waits on this one: a slow share is waited for.
    std::optional<RomCheck> check = romCheckFor(found.entry);
    if (check)
        check = answerRomCheck(*check);
    const SessionResult launched = launch(found.entry, options, check);
    result.notes << launched.notes;
    result.outcome = launched.outcome;
    result.reason = launched.reason;
    return result;
}

SessionResult GameSession::takeInChanges() {
    SessionResult result;
    if (!state_.configRead)
        return result;
    const EmulatorSettings before = settings_;
    const TakeIn taken = takeIn(game_.isEmpty() ? LastLaunch() : readLastLaunch(), true);
    result.filesRead = true;
    if (unreadable(taken.config.read))
        result.unreadable =
            changedFileUnreadableMessage(configFileName().toLatin1(), taken.config.read);
    if (taken.config.keys[romPathKey()])
        result.romFolderChanged = followRomFolder();
    if (taken.profile && unreadable(taken.profile->read) && result.unreadable.isEmpty())
        result.unreadable =
            changedFileUnreadableMessage(state_.profilePath.bytes(), taken.profile->read);
    result.changed = differingKeys(before, settings_);
    return result;
}
