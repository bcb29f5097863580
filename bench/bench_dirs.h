// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <vector>

// Scratch directories for the benchmarks.

// Fills dir (created when missing) with count empty files: 60% named
// "*.jag" (some in capitals), 20% "*.zip", 20% other names, with scrambled
// stems so the file system does not list them in order.
bool makeRomDirectory(const QString& dir, int count);

// An emulator directory the launcher starts in without a box: vx.ini naming
// romDir, the five option lists, the settings directory and its backup. The
// stored emulator location lives in configHome, which becomes
// XDG_CONFIG_HOME of this process and so of its children.
bool makeEmulatorDirectory(const QString& dir, const QByteArray& romDir, const QString& configHome);

// Both of the above in temp: temp/roms with count files and temp/emu naming
// it, the store in temp/config. Says on standard error when it cannot.
bool makeBenchFolders(const QString& temp, int count);

// The median of samples (sorted in place).
double median(std::vector<double>& samples);

// The names makeRomDirectory gives count entries, every one, sorted.
QList<QByteArray> folderNames(int count);

// count names as a library of images has them, sorted: words, numbers,
// brackets, region tags, a few accents (about a quarter of the names).
QList<QByteArray> libraryNames(int count);
