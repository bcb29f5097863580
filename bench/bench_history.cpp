// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the settings histories of 1,000 games, each at its bound of 20
// versions, against reading the same games' profiles alone, in the same
// folder and run; runs alternate, each figure is the median of RUNS after
// one warm-up each. Twice: with short paths, as most folders hold, and with
// every path as long as its field, where the byte bound keeps fewer versions.
// The window reads one game's history when it opens; the line per game is
// what that costs.
//
//   bench_history [RUNS]

#include "bench_args.h"
#include "bench_dirs.h"

#include "core/emulator_ini.h"
#include "services/game_profile.h"
#include "services/settings_history.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

constexpr int kGames = 1000;

EmulatorSettings gameSettings(int game, int version, bool longPaths) {
    EmulatorSettings settings;
    QByteArray text = "ROMpath\t\t\t/home/player/emulator/roms\nsound\t\t\t1\nwidth\t\t\t" +
                      QByteArray::number(320 + version) + "\nheight\t\t\t240\n";
    for (int key = 0; key < kSettingsKeyCount; ++key) {
        if (*settingsValue(settings, key) == '\0')
            settingsField(settings, key).assign(QByteArray::number(game % 7) + '\n');
    }
    readEmulatorIniText(settings, text);
    if (longPaths) {
        const QByteArray path = '/' + QByteArray(509, char('a' + version % 26)) + '\n';
        settings.ROMpath = path;
        settings.EepromPath = path;
        settings.BootromPath = path;
    }
    return settings;
}

struct Folder {
    QTemporaryDir dir;
    QList<QByteArray> profiles;
    int versions = 0; // kept per game, after the bounds
};

bool makeFolder(Folder& folder, bool longPaths) {
    if (!QDir(folder.dir.path()).mkpath(QStringLiteral("VELKcfg")) ||
        !QDir::setCurrent(folder.dir.path()))
        return false;
    for (int game = 0; game < kGames; ++game) {
        const QByteArray profile = profilePathForEntry("game " + QByteArray::number(game) + ".jag");
        QList<HistoryVersion> versions;
        for (int v = 0; v < kHistoryVersions + 2; ++v) {
            HistoryVersion version;
            version.when = QDateTime(QDate(2027, 1, 1), QTime(10, 0).addSecs(v * 60), Qt::UTC);
            version.settings = gameSettings(game, v, longPaths);
            version.keys.set();
            versions << version;
        }
        const QList<HistoryVersion> kept = boundedHistory({}, versions);
        folder.versions = int(kept.size());
        if (!writeEmulatorIni(gameSettings(game, 99, longPaths), profile) ||
            !keepSettingsHistory(profile, kept))
            return false;
        folder.profiles << profile;
    }
    return true;
}

void measure(bool longPaths, int runs) {
    Folder folder;
    if (!makeFolder(folder, longPaths)) {
        std::fprintf(stderr, "cannot make the folder\n");
        std::exit(2);
    }
    std::vector<double> historyMs, profileMs;
    qsizetype read = 0;
    for (int run = 0; run <= runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        for (const QByteArray& profile : folder.profiles)
            read += readSettingsHistory(profile).versions.size();
        const double history = timer.nsecsElapsed() / 1e6;
        timer.restart();
        for (const QByteArray& profile : folder.profiles) {
            EmulatorSettings settings;
            read += readEmulatorIni(settings, profile).ok() ? 1 : 0;
        }
        const double profiles = timer.nsecsElapsed() / 1e6;
        if (run > 0) {
            historyMs.push_back(history);
            profileMs.push_back(profiles);
        }
    }
    const double history = median(historyMs);
    const double profiles = median(profileMs);
    std::printf("%s paths: %d games x %d versions (%lld read), median of %d runs\n",
                longPaths ? "longest" : "short", kGames, folder.versions,
                static_cast<long long>(read), runs);
    std::printf("  every history  %8.2f ms   (one game's: %6.1f us)\n", history,
                history * 1000 / kGames);
    std::printf("  every profile  %8.2f ms   (one game's: %6.1f us)   history/profile %.1fx\n",
                profiles, profiles * 1000 / kGames, history / profiles);
    QDir::setCurrent(QDir::tempPath());
}

} // namespace

int main(int argc, char** argv) {
    const int runs = countArgument(argc, argv, 1, 9, 1);
    measure(false, runs);
    measure(true, runs);
    return 0;
}
