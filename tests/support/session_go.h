// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/game_session.h"
#include "services/rom_check.h"

#include <QByteArray>

// GO! through the session as the window makes it, for tests of what a launch
// writes and starts: the session works in the current folder.

// Every key of values, as picks of the user's (for the selected game, or
// the shared settings when none is).
inline void pickAll(GameSession& session, const EmulatorSettings& values) {
    for (int key = 0; key < kSettingsKeyCount; ++key)
        session.pick(key, settingsValue(values, key));
}

// The options of the window's two boxes that no setting stores.
inline LaunchOptions launchOptions(bool settingsPerGame = true, bool dsp = false) {
    LaunchOptions options;
    options.dsp = dsp;
    options.settingsPerGame = settingsPerGame;
    return options;
}

// GO! for entry with GO!'s check answered by the ROM folder, as the window's
// thread beside it answers it.
inline SessionResult goAnswered(GameSession& session, const QByteArray& entry,
                                const LaunchOptions& options = launchOptions()) {
    std::optional<RomCheck> check = session.romCheckFor(entry);
    if (check)
        check = answerRomCheck(*check);
    return session.launch(entry, options, check);
}
