// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/io_result.h"
#include "core/product_names.h"
#include "waiter/run_output.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// How long each game was played, measured by the program that started the
// emulator and waited for it to end (emulator_waiter.h), whether the window
// was still open or not. Kept beside the profiles as "VELKcfg/play-history",
// a text file of one line per run, newest last:
//
//   2027-01-04T20:38:57.123Z<TAB>2027-01-04T21:02:11.456Z<TAB>exit 0<TAB>Doom (USA).jag
//
// (started and ended in UTC, how it ended: "exit N" or "signal N", the
// game's entry in the ROM list, with backslash, tab and line ends written
// \\, \t, \n and \r). Past kKeptRuns runs the oldest are summed up per game
// in lines of their own, "before<TAB>runs<TAB>seconds<TAB>last started<TAB>game",
// so the file stays bounded while the counts and times stay whole.

// How an emulator's run ended.
struct RunEnd {
    bool signalled = false; // killed by signal code, else exited with status code
    int code = 0;

    bool failed() const { return signalled || code != 0; }
};

// One run of the emulator.
struct PlayRun {
    QByteArray game;      // the ROM list's entry
    qint64 startedMs = 0; // milliseconds since 1970 (UTC)
    qint64 endedMs = 0;
    RunEnd end;

    qint64 durationMs() const { return endedMs > startedMs ? endedMs - startedMs : 0; }
};

// What the history holds of one game.
struct GamePlay {
    int runs = 0;
    qint64 totalMs = 0;
    qint64 lastStartedMs = 0; // 0: never
    // The last run recorded in whole (a summed-up game has none).
    std::optional<PlayRun> lastRun;
};

struct PlayHistory {
    IoResult read; // missing when no game was ever played here
    QHash<QByteArray, GamePlay> games;
};

// Runs kept one by one; older ones are summed up per game.
constexpr int kKeptRuns = 10000;
// A run that ends this soon after its start did not get to play.
constexpr qint64 kQuickEndMs = 2000;

// The history's file in settingsFolder.
QByteArray playHistoryPath(const QByteArray& settingsFolder = QByteArray(VELK_SETTINGS_DIR));

// Reads the history of settingsFolder: a few milliseconds for kKeptRuns runs.
PlayHistory readPlayHistory(const QByteArray& settingsFolder = QByteArray(VELK_SETTINGS_DIR));

// Adds run to the history of settingsFolder, holding the lock of the folder
// above it (folder_lock.h) over the read and the save, and saved as a
// settings file is (file_save.h): a failure or a kill leaves the history as
// it was. A history that is there but cannot be read is not written over.
IoResult recordPlayRun(const QByteArray& settingsFolder, const PlayRun& run);

// Makes settingsFolder where it is missing, but not the folder above it.
IoResult makeSettingsFolder(const QByteArray& settingsFolder);

// The file that keeps what the emulator wrote in the last run of game:
// "VELKcfg/<the game's name less its extension>.log", beside its profile.
QByteArray runOutputPath(const QByteArray& game,
                         const QByteArray& settingsFolder = QByteArray(VELK_SETTINGS_DIR));

// How much of an emulator's output runOutputPath keeps: RunOutput (waiter/run_output.h).

// The last count lines of the file at path (its last 64 KiB at most), empty
// when it cannot be read.
QStringList lastOutputLines(const QByteArray& path, int count);

// For the window once GO! started a game: the run of game that started at
// startedMs, once it has ended and been recorded; nothing before.
std::optional<PlayRun> endedRun(const PlayHistory& history, const QByteArray& game,
                                qint64 startedMs);

// Whether a run is one to tell the player of: it ended within kQuickEndMs of
// its start, with a failing status or by a signal.
bool runEndedBadly(const PlayRun& run);

// What the window tells of a run GO! started (SessionResult::runStartedMs),
// asked whenever VELKcfg changes: nothing while it goes on, nothing when it
// ended well, else emulatorEndedMessage (messages.h) with its last 3 lines.
struct RunCheck {
    enum State { Running, EndedWell, EndedBadly } state = Running;
    std::optional<PlayRun> run;
    QString message; // for EndedBadly
};
RunCheck checkRun(const QByteArray& game, qint64 startedMs,
                  const QByteArray& settingsFolder = QByteArray(VELK_SETTINGS_DIR));
