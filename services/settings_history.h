// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/emulator_settings.h"
#include "core/io_result.h"
#include "core/settings_merge.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Each game's earlier settings, kept beside its profile as
// "VELKcfg/<name>.history" so that a player can bring one back. A text file
// a person can read: a comment line, then one block per version, oldest
// first, each a heading in brackets with its kind and time (UTC) and the
// settings in vx.ini's own lines; an emulator's change holds, per key it
// changed, the line GO! wrote ("- ") and the one it left ("+ "). It is
// bounded (kHistoryVersions blocks, kHistoryBytes bytes): the oldest go
// first. The emulator never reads that folder, and the profile keeps its
// own format, a whole copy of vx.ini's lines.

struct HistoryVersion {
    enum Kind {
        Replaced,     // what the profile held until a GO! or a move on replaced it
        BeforeChange, // what the game held before a restore, a copy or a reset
        Emulator,     // what the emulator changed in vx.ini after the GO! that wrote it
    };
    Kind kind = Replaced;
    QDateTime when; // UTC
    // Replaced, BeforeChange: the version, every key it names (keys). Emulator:
    // the values the emulator left for the keys it changed (keys), and before
    // them the values GO! had written (before).
    EmulatorSettings settings;
    EmulatorSettings before;
    SettingsKeySet keys;

    bool operator==(const HistoryVersion& other) const;
    // The values bringing it back picks: a version's own, and for the
    // emulator's change the ones GO! wrote before it.
    const EmulatorSettings& restored() const { return kind == Emulator ? before : settings; }
};

constexpr int kHistoryVersions = 20;
constexpr qsizetype kHistoryBytes = 32 * 1024;

// The history file of the game whose profile is at profilePath.
QByteArray historyPathForProfile(const QByteArray& profilePath);

struct SettingsHistory {
    IoResult read;                  // missing when the game has none yet
    QList<HistoryVersion> versions; // oldest first
};

SettingsHistory readSettingsHistory(const QByteArray& profilePath);

// The file's text and its reading; a block that cannot be read is skipped.
QByteArray settingsHistoryText(const QList<HistoryVersion>& versions);
QList<HistoryVersion> parseSettingsHistory(const QByteArray& text);

// The history once added is appended: a version equal to the one before it
// is not kept twice, and the oldest go past the bound.
QList<HistoryVersion> boundedHistory(QList<HistoryVersion> versions,
                                     const QList<HistoryVersion>& added);

// Adds versions to the history of the game at profilePath, saved as every
// settings file is (the old file or the whole new one), the caller holding
// the folder's lock. A history that cannot be read is not written over.
IoResult keepSettingsHistory(const QByteArray& profilePath, const QList<HistoryVersion>& added);

// What the emulator changed after the GO! that wrote written: the keys of
// what vx.ini holds now (left) that differ; none when nothing changed.
std::optional<HistoryVersion> emulatorChange(const EmulatorSettings& written,
                                             const EmulatorSettings& left, const QDateTime& when);

// In words, key by key: what bringing values back (of the keys given)
// changes in held, "Width 640 → 800"; the ROM directory is the list's and
// not counted.
QStringList settingsDifferences(const EmulatorSettings& held, const EmulatorSettings& values,
                                const SettingsKeySet& keys);
