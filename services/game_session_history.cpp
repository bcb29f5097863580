// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The session's settings brought back: a game's history kept at each save of
// its profile, and a restore, copy or reset made picks as the controls make
// them, so that GO! writes them by its own rules.

#include "core/emulator_ini.h"
#include "services/game_profile.h"
#include "services/game_session.h"
#include "services/messages.h"

#include <algorithm>

namespace {

int romPathKey() {
    static const int key = settingsKeyIndex("ROMpath");
    return key;
}

SettingsKeySet namedKeys(const EmulatorSettings& settings) {
    SettingsKeySet keys;
    for (int key = 0; key < kSettingsKeyCount; ++key)
        keys[key] = *settingsValue(settings, key) != '\0';
    return keys;
}

HistoryVersion versionOf(HistoryVersion::Kind kind, const EmulatorSettings& settings) {
    HistoryVersion version;
    version.kind = kind;
    version.when = QDateTime::currentDateTimeUtc();
    version.settings = savedForm(settings);
    version.keys = namedKeys(version.settings);
    return version;
}

} // namespace

EmulatorSettings GameSession::sharedSettings() const {
    EmulatorSettings shared = state_.configBase;
    for (int key = 0; key < kSettingsKeyCount; ++key) {
        if (sharedKeys_[key])
            settingsField(shared, key).assign(settingsValue(sharedPicks_, key));
    }
    return shared;
}

GameSession::HistoryAdditions
GameSession::historyAdditions(const LastLaunch* last, const EmulatorSettings* replacedVersion) {
    // One save per history file, each for its own game.
    HistoryAdditions added;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // vx.ini holds what the last GO! wrote and what the emulator saved after
    // it: the difference is that game's, whichever game starts now.
    if (last && last->read.ok() && last->written && !last->game.isEmpty()) {
        if (std::optional<HistoryVersion> change =
                emulatorChange(*last->written, state_.configBase, now))
            added[last->game] << *change;
    }
    const QByteArray game = state_.profilePath.bytes();
    if (replacedVersion && !game_.isEmpty() && !game.isEmpty()) {
        // The profile's version came before what a restore replaced since,
        // unless that is the same one.
        const HistoryVersion replaced = versionOf(HistoryVersion::Replaced, *replacedVersion);
        const bool pending = std::any_of(pendingHistory_.cbegin(), pendingHistory_.cend(),
                                         [&replaced](HistoryVersion v) {
                                             v.kind = replaced.kind;
                                             return v == replaced;
                                         });
        if (!pending && differingKeys(savedForm(settings_), replaced.settings).any())
            added[game] << replaced;
        added[game] << pendingHistory_;
        pendingHistory_.clear();
    }
    return added;
}

void GameSession::keepHistory(SessionResult& result, const HistoryAdditions& added) {
    for (auto it = added.cbegin(); it != added.cend(); ++it) {
        if (const IoResult kept = keepSettingsHistory(it.key(), it.value()); !kept)
            result.warn(historyNotKeptMessage(it.key(), kept));
    }
}

SettingsHistory GameSession::history() const {
    SettingsHistory history;
    if (game_.isEmpty() || state_.profilePath.isEmpty())
        return history;
    const QByteArray game = state_.profilePath.bytes();
    history = readSettingsHistory(game);
    QList<HistoryVersion> later;
    const LastLaunch last = readLastLaunch();
    if (last.names(game) && last.written) {
        if (std::optional<HistoryVersion> change =
                emulatorChange(*last.written, state_.configBase, QDateTime::currentDateTimeUtc()))
            later << *change;
    }
    later << pendingHistory_;
    history.versions = boundedHistory(history.versions, later);
    return history;
}

SessionResult GameSession::bringBack(const EmulatorSettings& values, const SettingsKeySet& keys) {
    SessionResult result;
    if (game_.isEmpty()) {
        result.refused = true;
        return result;
    }
    const EmulatorSettings before = settings_;
    const EmulatorSettings brought = savedForm(values);
    bool any = false;
    for (int key = 0; key < kSettingsKeyCount; ++key) {
        // The ROM directory is the list's: another would start another game.
        if (keys[key] && key != romPathKey() &&
            qstrcmp(settingsValue(settings_, key), settingsValue(brought, key)) != 0) {
            if (!any)
                pendingHistory_ << versionOf(HistoryVersion::BeforeChange, settings_);
            any = true;
            pick(key, settingsValue(brought, key));
        }
    }
    result.changed = differingKeys(before, settings_);
    return result;
}

SessionResult GameSession::copyFromGame(const QByteArray& entry) {
    EmulatorSettings other = sharedSettings();
    LauncherState look;
    look.profilePath = profilePathForEntry(entry);
    const IoResult read = readGameProfile(other, look);
    if (!read && !read.isMissing()) {
        SessionResult result;
        result.warn(profileUnreadableMessage(look.profilePath.bytes(), read));
        result.refused = true;
        return result;
    }
    SettingsKeySet all;
    return bringBack(other, all.set());
}

SessionResult GameSession::resetToShared() {
    SettingsKeySet all;
    return bringBack(sharedSettings(), all.set());
}
