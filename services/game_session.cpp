// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/game_session.h"

#include "core/emulator_ini.h"
#include "core/file_identity.h"
#include "core/file_name.h"
#include "core/folder_lock.h"
#include "core/value_number.h"
#include "services/changes_on_disk.h"
#include "services/game_profile.h"
#include "services/last_launch.h"
#include "services/launch_by_name.h"
#include "services/messages.h"

#include <QDir>

namespace {

int romPathKey() {
    static const int key = settingsKeyIndex("ROMpath");
    return key;
}

void warn(SessionResult& result, const QString& text) {
    result.notes << SessionNote{SessionNote::Warning, text};
}

} // namespace

QStringList SessionResult::warnings() const {
    QStringList texts;
    for (const SessionNote& note : notes) {
        if (note.kind == SessionNote::Warning && !texts.contains(note.text))
            texts << note.text;
    }
    return texts;
}

StartupRead GameSession::start(EmulatorSearch search) {
    game_.clear();
    sharedKeys_.reset();
    return readStartupFiles(settings_, state_, search);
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

void GameSession::leaveGame(SessionResult& result) {
    // The picks made for this game are its own: into its profile, merged
    // with what another launcher wrote there since, under the caller's lock.
    if (!game_.isEmpty() && gameKeys_.any() && !state_.profileNotRead &&
        !state_.profilePath.isEmpty()) {
        SettingsKeySet kept = state_.touched;
        kept[romPathKey()] = true;
        const TakenIn profile =
            takeInChangesOnDisk(settings_, state_.profileBase, state_.profilePath.bytes(), kept);
        if (!profile.read && !profile.read.isMissing())
            warn(result, profileUnreadableMessage(state_.profilePath.bytes(), profile.read));
        else if (const IoResult written =
                     saveSettings(settings_, state_.profileBase, state_.profilePath.bytes());
                 !written)
            warn(result, profileNotWrittenMessage(state_.profilePath.bytes(), written));
    }
    // The shared settings again: vx.ini as last read or written, and the
    // picks made while no game was selected.
    settings_ = state_.configBase;
    for (int key = 0; key < kSettingsKeyCount; ++key) {
        if (sharedKeys_[key])
            settingsField(settings_, key).assign(settingsValue(sharedPicks_, key));
    }
    if (state_.configRead)
        settings_.ROMpath = state_.romDir.bytes() + '\n';
    state_.touched = sharedKeys_;
    state_.fromProfile.reset();
    state_.profileNotRead = false;
    state_.profilePath.clear();
    game_.clear();
    gameKeys_.reset();
}

SessionResult GameSession::setRomFolder(const QByteArray& romDir) {
    SessionResult result;
    const EmulatorSettings before = settings_;
    if (!game_.isEmpty()) {
        const FolderLock lock;
        if (lock.held())
            leaveGame(result);
        else {
            warn(result, lockNotHeldAtSelectionMessage(lock));
            // Nothing can be saved: the game's picks stay held, unsaved.
            game_.clear();
            gameKeys_.reset();
            state_.profilePath.clear();
        }
    }
    state_.romDir = romDir;
    pick(romPathKey(), romDir + '\n');
    result.changed = differingKeys(before, settings_);
    return result;
}

SessionResult GameSession::selectGame(const QByteArray& entry, bool saveProfile) {
    SessionResult result;
    const EmulatorSettings before = settings_;
    const QByteArray path = profilePathForEntry(entry);
    // No other launcher saves here between these reads and the writes below.
    const FolderLock lock;
    if (!lock.held()) {
        // Nothing is read or written: the settings held stay, and so does the
        // profile until another game is selected.
        game_ = entry;
        gameKeys_.reset();
        state_.profilePath = path;
        state_.profileBase = settings_;
        state_.profileNotRead = true;
        warn(result, lockNotHeldAtSelectionMessage(lock));
        return result;
    }
    leaveGame(result);

    // The game's profile is read over the shared settings, once what
    // changed in vx.ini since it was last read is taken into them.
    const TakenIn taken =
        takeInChangesOnDisk(settings_, state_.configBase, configFileName(), state_.touched);
    if (!taken.read && !taken.read.isMissing())
        warn(result, configNotRereadMessage(taken.read));
    if (taken.keys[romPathKey()]) {
        // The list shows another folder now; this entry was listed from the old one.
        QByteArray romDir = settings_.ROMpath.bytes();
        romDir.chop(romDir.endsWith('\n') ? 1 : 0);
        if (romDir != state_.romDir.bytes()) {
            state_.romDir = romDir;
            result.romFolderChanged = true;
        }
    }

    game_ = entry;
    state_.profilePath = path;
    result.notes << SessionNote{SessionNote::LoadingProfile, fileNameText(path)};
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
    state_.profileNotRead = !read && !read.isMissing();
    if (read.isMissing())
        result.notes << SessionNote{SessionNote::NoProfile, fileNameText(path)};
    if (state_.profileNotRead)
        warn(result, profileUnreadableMessage(path, read));
    if (saveProfile && !state_.profileNotRead) {
        if (const IoResult written =
                saveSettings(settings_, state_.profileBase, state_.profilePath.bytes());
            !written)
            warn(result, profileNotWrittenMessage(path, written));
    }
    result.changed = differingKeys(before, settings_);
    return result;
}

void GameSession::resumeGame(const QByteArray& entry) {
    game_ = entry;
    gameKeys_.reset();
    state_.profilePath = profilePathForEntry(entry);
    state_.fromProfile.reset();
    // What the file holds, against which GO! finds what others changed in it
    // since; a profile that cannot be read is not written, as at a selection.
    EmulatorSettings onDisk = settings_;
    const IoResult read = readEmulatorIni(onDisk, state_.profilePath.bytes());
    state_.profileNotRead = !read && !read.isMissing();
    state_.profileBase = read ? onDisk : settings_;
}

std::optional<RomCheck> GameSession::romCheckFor(const std::optional<QByteArray>& entry) const {
    if (!entry || !state_.configRead)
        return std::nullopt;
    RomCheck check;
    check.folder =
        state_.romDir.isEmpty() ? QDir::rootPath() : settingsPathText(state_.romDir.bytes());
    check.shown = QDir::toNativeSeparators(QDir(check.folder).absolutePath());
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
            check && check->entry == asked->entry && check->folder == asked->folder ? *check
                                                                                    : *asked;
        if (!answer.listed) {
            result.outcome = LaunchOutcome::RomDirSilent;
            result.error = folderNotAnsweringMessage(answer.shown);
            return result;
        }
        if (!*answer.listed) {
            result.outcome = LaunchOutcome::RomGone;
            result.error = romGoneMessage(*entry, answer.shown);
            return result;
        }
        argument = answer.argument;
    }
    const EmulatorSettings before = settings_;
    const LaunchResult launched = launchEmulator(
        settings_, state_, entry, options, QStringLiteral(VELK_CONFIG_FILE), QString(), argument);
    result.outcome = launched.outcome;
    result.error = launched.error;
    for (const QString& warning : launched.warnings)
        warn(result, warning);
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

SessionResult GameSession::launchByName(const QByteArray& name, bool dsp) {
    SessionResult result;
    // Every refusal comes before anything is written.
    const StartupRead read = start();
    if (!read.config) {
        result.outcome = LaunchOutcome::NotReady;
        result.error = configUnreadableMessage(read.config, QDir::currentPath());
        return result;
    }
    // The window would start with an empty location and fail at GO!; here
    // there is no later chance to choose one.
    if (read.location != LocationReadOutcome::Found || state_.exePath.isEmpty()) {
        result.outcome = LaunchOutcome::NoEmulator;
        result.error = locationUnreadableMessage();
        return result;
    }
    const RomEntryFound found = findRomEntry(state_.romDir.bytes(), name);
    if (found.entry.isEmpty()) {
        result.outcome = LaunchOutcome::RomNotFound;
        result.error = found.error;
        return result;
    }

    // One lock from the backup to the last write: the selection's reads and
    // write and GO!'s take it again within it.
    const FolderLock lock;
    if (!lock.held()) {
        result.outcome = LaunchOutcome::ConfigNotWritten;
        result.error = lockNotHeldAtLaunchMessage(lock);
        return result;
    }
    if (!settingsDirectoryExists())
        createSettingsDirectory();
    if (const IoResult backup = backupEmulatorConfig(); !backup && !backup.isMissing())
        warn(result, backupNotMadeMessage(backup));

    // The launch writes the profile: once per launch.
    const SessionResult selected = selectGame(found.entry, false);
    result.notes << selected.notes;

    LaunchOptions options;
    options.sound = valueIsOn(settings_.sound.c_str());
    options.dsp = dsp;
    options.fullscreen = valueIsOn(settings_.fullscreen.c_str());
    options.bootrom = valueIsOn(settings_.boot_from_bootrom.c_str());
    options.showFps = valueIsOn(settings_.show_fps.c_str());
    options.settingsPerGame = true;
    // No window waits on this one: a slow share is waited for.
    std::optional<RomCheck> check = romCheckFor(found.entry);
    if (check)
        check = answerRomCheck(*check);
    const SessionResult launched = launch(found.entry, options, check);
    result.notes << launched.notes;
    result.outcome = launched.outcome;
    result.error = launched.error;
    return result;
}

SessionResult GameSession::takeInChanges() {
    SessionResult result;
    if (!state_.configRead)
        return result;
    const EmulatorSettings before = settings_;
    // As GO! would: another game's settings in vx.ini are never taken in.
    SettingsKeySet kept = state_.touched | state_.fromProfile;
    if (!game_.isEmpty() && !readLastLaunch().names(state_.profilePath.bytes()))
        kept.set();
    // The ROM directory is the list's while a game of it is selected.
    if (!game_.isEmpty())
        kept[romPathKey()] = true;
    const TakenIn config =
        takeInChangesOnDisk(settings_, state_.configBase, configFileName(), kept);
    if (!config.read && !config.read.isMissing())
        result.unreadable = changedFileUnreadableMessage(configFileName().toLatin1(), config.read);
    if (config.keys[romPathKey()]) {
        QByteArray romDir = settings_.ROMpath.bytes();
        romDir.chop(romDir.endsWith('\n') ? 1 : 0);
        if (romDir != state_.romDir.bytes()) {
            state_.romDir = romDir;
            result.romFolderChanged = true;
        }
    }
    if (!game_.isEmpty() && !state_.profileNotRead && !state_.profilePath.isEmpty()) {
        SettingsKeySet profileKept = state_.touched | config.keys;
        profileKept[romPathKey()] = true;
        const TakenIn profile = takeInChangesOnDisk(settings_, state_.profileBase,
                                                    state_.profilePath.bytes(), profileKept);
        if (!profile.read && !profile.read.isMissing() && result.unreadable.isEmpty())
            result.unreadable =
                changedFileUnreadableMessage(state_.profilePath.bytes(), profile.read);
    }
    result.changed = differingKeys(before, settings_);
    return result;
}
