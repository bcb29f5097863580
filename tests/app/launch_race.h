// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Games launched together by `velk --launch`, each changing one value of
// vx.ini through its profile, and what a round of them must leave: every
// change in vx.ini, each file whole, each profile with its own game's value.
// Shared by the race tests of Linux and Windows.

#include "core/emulator_settings.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

struct Game {
    QString rom;
    QString profile; // from the scene's root, which holds the emulator folder "emu"
    QByteArray key;
    QByteArray value;
};
extern const Game kGames[3];

// The profile a game starts each round with.
QByteArray profileOf(const Game& game);

// The settings bytes give, read through the scratch file.
EmulatorSettings parsed(const QByteArray& bytes, const QString& scratch);
bool sameSettings(const EmulatorSettings& a, const EmulatorSettings& b);
QByteArray valueOf(const EmulatorSettings& settings, const QByteArray& key);

// Whole: the 36 key lines a save writes, each ended, in the writer's order.
bool isWhole(const QByteArray& config, const QByteArray& reference);

struct RaceRound {
    int torn = 0;      // files not whole
    bool lost = false; // a change missing from vx.ini
    QStringList wrong; // a profile holding what no launch gave it
};

// What the first launchers games, started together from vx.ini holding base,
// left in root/emu (root/out is scratch).
RaceRound checkRaceRound(const QString& root, int launchers, const QByteArray& base, int round);

// Waits up to timeoutMs for each launch of a round, the games in order; a
// line for each that did not end, or ended other than with 0.
QStringList waitForLaunches(std::vector<std::unique_ptr<QProcess>>& running, int round,
                            int timeoutMs);
