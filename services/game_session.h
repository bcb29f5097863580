// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/emulator_settings.h"
#include "core/launcher_state.h"
#include "core/settings_merge.h"
#include "services/launch_request.h"
#include "services/rom_check.h"
#include "services/startup.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// What the user is told on the way, in the order it happened.
struct SessionNote {
    enum Kind {
        Warning,        // something failed but the step went on
        LoadingProfile, // a game's profile is read: its path
        NoProfile,      // the game had none: its path; it is made now
    };
    Kind kind = Warning;
    QString text;
};

// The answer of every step of a session.
struct SessionResult {
    LaunchOutcome outcome = LaunchOutcome::Started; // of a launch; Started for any other step
    QString error;                                  // for every outcome but Started
    QList<SessionNote> notes;
    // Keys whose held values changed (taken in from disk, or brought by a
    // selected game's profile): the controls showing them are out of date.
    SettingsKeySet changed;
    // The ROM directory held changed (taken in from vx.ini): list it again.
    bool romFolderChanged = false;
    // A changed file could not be read; nothing was taken in from it.
    QString unreadable;

    QStringList warnings() const;
};

// Which settings belong to which game, for the window and "--launch" alike.
//
// The shared settings are vx.ini as last read or written, with the picks the
// user made while no game was selected. A selected game's settings are its
// profile read over the shared settings (a game without one starts from
// them), with the ROM directory it was listed in. A pick made while a game is
// selected is that game's: it goes into its profile when the selection moves
// on (or at GO!), and never into the next game's. GO! writes the selected
// game's settings to its profile and to vx.ini, which then holds them.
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

    // The user set key in the window: value is what the setting holds now
    // (with its line end). It belongs to the selected game, or to the shared
    // settings when none is selected.
    void pick(int key, const QByteArray& value);
    // A check box that a value stores: on is "1\n", off "0\n".
    void pickSwitch(int key, bool on);

    // The user chose a ROM directory: the list changes, so the selected game
    // (if any) is left, its picks saved, and the directory becomes a shared
    // pick.
    SessionResult setRomFolder(const QByteArray& romDir);

    // Selects the game of ROM list entry (listed from the ROM directory
    // held): the previous game's picks go into its profile, then vx.ini's
    // changes since it was last read are taken into the shared settings, the
    // entry's profile is read over them and written back (made when missing),
    // unless a launch follows that writes it (saveProfile false). All under
    // the emulator folder's lock.
    SessionResult selectGame(const QByteArray& entry, bool saveProfile = true);

    // Selects the game the last GO! started, picked again at start: vx.ini
    // holds its settings (that GO! wrote them, and what its emulator saved
    // since is in them), so they stay as held, with no note and nothing
    // written; its profile is read only to know what the file holds. Picks
    // made now are that game's, and GO! writes its profile.
    void resumeGame(const QByteArray& entry);

    // How long GO! gives the ROM directory to answer its check before it
    // says the folder does not answer and starts nothing.
    static constexpr int kRomCheckWaitMs = 500;

    // The check GO! makes for entry before it starts it (rom_check.h): none
    // when nothing is picked or vx.ini was not read, as nothing is started then.
    std::optional<RomCheck> romCheckFor(const std::optional<QByteArray>& entry) const;

    // GO! for entry (none: nothing picked), as launchEmulator does, once
    // romCheckFor's check is answered: a check unanswered (or not given)
    // says the folder does not answer, an entry no longer listed that it is
    // gone, and either starts nothing.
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

private:
    // Saves the selected game's picks into its profile (when it has any),
    // then holds the shared settings again, with no game selected.
    void leaveGame(SessionResult& result);

    EmulatorSettings settings_;
    LauncherState state_;
    QByteArray game_;
    // The picks made while no game was selected, and their keys.
    EmulatorSettings sharedPicks_;
    SettingsKeySet sharedKeys_;
    // The picks made for the selected game since its profile was last written.
    SettingsKeySet gameKeys_;
};
