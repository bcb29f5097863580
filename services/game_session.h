// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/emulator_settings.h"
#include "core/settings_merge.h"
#include "services/answer.h"
#include "services/changes_on_disk.h"
#include "services/last_launch.h"
#include "services/launch_request.h"
#include "services/launcher_state.h"
#include "services/rom_check.h"
#include "services/settings_history.h"
#include "services/startup.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// What a step of the session brings beside how it went.
struct SessionChanges {
    // Keys whose held values changed (taken in from disk, or brought by a
    // selected game's profile): the controls showing them are out of date.
    SettingsKeySet changed;
    // The ROM directory held changed (taken in from vx.ini): list it again.
    bool romFolderChanged = false;
    // A changed file could not be read; nothing was taken in from it.
    QString unreadable;
    // The selection or ROM directory asked for was refused (the folder's
    // lock could not be had): the game held before is still selected.
    bool refused = false;
    // vx.ini and the game's profile were read (and maybe written): what they
    // hold now is what the session holds as their bases.
    bool filesRead = false;
    // A game started through the waiter: its run's start as the play history
    // records it (checkRun, play_history.h); 0 when no run is recorded.
    qint64 runStartedMs = 0;
};

// The answer of every step of a session: the outcome of a launch (Started
// for any other step), with its reason for every other outcome.
using SessionResult = Answer<LaunchOutcome, SessionChanges>;

// Which settings belong to which game, for the window and "--launch" alike.
//
// The shared settings are vx.ini as last read or written, with the picks the
// user made while no game was selected. A selected game's settings are its
// profile read over the shared settings (a game without one starts from
// them), with the ROM directory it was listed in. A pick made while a game is
// selected is that game's: it goes into its profile when the selection moves
// on (or at GO!), and never into the next game's. GO! writes the selected
// game's settings to its profile and to vx.ini, which then holds them, and
// records which game's they are (last_launch.h). A step that cannot have the
// folder's lock changes nothing: the game held stays selected, with its picks.
class GameSession {
public:
    // The settings held, the ones GO! writes next; the window's controls
    // show them and change them through pick().
    const EmulatorSettings& settings() const { return settings_; }
    const LauncherState& state() const { return state_; }
    // The emulator to start, chosen in the window or at the first start.
    void setEmulator(const QByteArray& exePath) { state_.exePath = exePath; }

    // Reads vx.ini and the stored emulator location (readStartupFiles).
    StartupRead start(EmulatorSearch search = EmulatorSearch::StoredOnly);
    // After start(): makes the settings directory when it is missing (a
    // FolderCreated note) and, once vx.ini was read, its backup under the
    // folder's lock (a warning when it could not be made).
    SessionResult prepareFolder();

    // The user set key in the window: value is what the setting holds now
    // (with its line end). It belongs to the selected game, or to the shared
    // settings when none is selected.
    void pick(int key, const QByteArray& value);
    // A check box that a value stores: on is "1\n", off "0\n".
    void pickSwitch(int key, bool on);

    // The user chose a ROM directory: the list changes, so the selected game
    // (if any) is left, its picks saved, and the directory becomes a shared
    // pick. Refused, changing nothing, when the game cannot be left.
    SessionResult setRomFolder(const QByteArray& romDir);

    // Selects the game of ROM list entry (listed from the ROM directory
    // held): the previous game's picks go into its profile, then vx.ini's
    // changes since it was last read are taken into the shared settings, the
    // entry's profile is read over them and written back (made when missing),
    // unless a launch follows that writes it (saveProfile false). All under
    // the emulator folder's lock; without it, refused.
    SessionResult selectGame(const QByteArray& entry, bool saveProfile = true);

    // Selects the game the last GO! started (last names it), picked again at
    // start with no note: vx.ini holds what that GO! wrote (the record keeps
    // a copy) and what its emulator saved since, and the game's profile what
    // was picked for it or edited by hand since. The game's settings are
    // vx.ini's, with the profile's values where the profile changed after
    // that GO!. Nothing is written. Picks made now are that game's.
    SessionResult resumeGame(const QByteArray& entry, const LastLaunch& last);

    // How long GO! gives the ROM directory to answer its check before it
    // says the folder does not answer and starts nothing.
    static constexpr int kRomCheckWaitMs = 500;

    // The check GO! makes for entry before it starts it (rom_check.h): none
    // when nothing is picked or vx.ini was not read, as nothing is started then.
    std::optional<RomCheck> romCheckFor(const std::optional<QByteArray>& entry) const;

    // GO! for entry (none: nothing picked), once romCheckFor's check is
    // answered: a check unanswered (or not given) says the folder does not
    // answer, an entry no longer listed that it is gone, and either starts
    // nothing. Under the folder's lock: takes in what changed on disk (as
    // takeInChanges), writes the profile (settings per game), vx.ini and the
    // launch record, then starts the emulator with the ROM name and switches.
    SessionResult launch(const std::optional<QByteArray>& entry, const LaunchOptions& options,
                         const std::optional<RomCheck>& check);

    // "--launch NAME": the start-up's reads, the name found in the ROM
    // directory, the game selected and launched, its profile written once.
    SessionResult launchByName(const QByteArray& name, bool dsp);

    // Takes in what changed in vx.ini and the selected game's profile since
    // they were last read or written, by the rules of GO!, writing nothing:
    // the window does so when it sees either file change.
    SessionResult takeInChanges();

    // The selected game's ROM list entry, empty when none is selected.
    const QByteArray& selectedGame() const { return game_; }

    // Settings brought back (game_session_history.cpp). The selected game's
    // earlier settings, oldest first: its history file's, then what the
    // emulator changed after its last GO! (when the record names it), then
    // what a restore, copy or reset replaced since its profile was saved.
    SettingsHistory history() const;
    // Makes values (of keys; the ROM directory stays the list's) the user's
    // picks for the selected game, as the controls would; nothing is written
    // now, and the settings held before go into its history at its next
    // save. Refused with no game selected.
    SessionResult bringBack(const EmulatorSettings& values, const SettingsKeySet& keys);
    // The same with another game's settings: its profile over the shared settings.
    SessionResult copyFromGame(const QByteArray& entry);
    // The same with the shared settings.
    SessionResult resetToShared();

private:
    struct TakeIn {
        TakenIn config;
        std::optional<TakenIn> profile; // when the profile was looked at
    };
    // The one take-in of what changed on disk: vx.ini's changes, unless the
    // user set that key (touched) or the selected game's profile brought it
    // (fromProfile), and with a game selected only where last names it (its
    // ROM directory never: that is the list's); then that game's profile's
    // changes, unless the user set that key or vx.ini's was just taken in.
    TakeIn takeIn(const LastLaunch& last, bool withProfile);
    // The ROM directory vx.ini now names, taken in: the list shows it.
    bool followRomFolder();
    // Saves the selected game's picks into its profile (when it has any),
    // then holds the shared settings again, with no game selected.
    void leaveGame(SessionResult& result);
    // GO!'s writes and start, under the caller's lock, once the checks passed.
    void writeAndStart(const QByteArray& entry, const LaunchOptions& options,
                       const std::optional<RomArgument>& argument, SessionResult& result);

    // What goes into the histories once a save of the selected game's
    // profile replaced the version replaced (none: not saved), and at GO!
    // (last: the record read then) what the emulator changed after the launch
    // it names, in that game's; taken before vx.ini is written over.
    using HistoryAdditions = QMap<QByteArray, QList<HistoryVersion>>;
    HistoryAdditions historyAdditions(const LastLaunch* last, const EmulatorSettings* replaced);
    // Saves them under the caller's lock, after the settings' own writes, so
    // that a history never takes the room or the time they need. A history
    // that cannot be kept is a warning, never a stop.
    void keepHistory(SessionResult& result, const HistoryAdditions& added);
    EmulatorSettings sharedSettings() const;

    EmulatorSettings settings_;
    LauncherState state_;
    QByteArray game_;
    // The picks made while no game was selected, and their keys.
    EmulatorSettings sharedPicks_;
    SettingsKeySet sharedKeys_;
    // The picks made for the selected game since its profile was last written.
    SettingsKeySet gameKeys_;
    // What a restore, copy or reset replaced, kept at the profile's next save.
    QList<HistoryVersion> pendingHistory_;
};
