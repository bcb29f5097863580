// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "launch_race.h"

#include "core/emulator_ini.h"
#include "core/settings_merge.h"
#include "process_end.h"
#include "test_files.h"

#include <QDir>

// Sets up and judges rounds in which several games are launched at once against one shared vx.ini.
// Each game changes a different key, so a lost change can be traced to its launch. waitForLaunches
// gathers failed processes first; checkRaceRound then reads what they left, testing that each file
// is whole before parsing it. The order of kGames ties processes, profiles and expected values
// together by index.
const Game kGames[3] = {
    {"alpha.jag", "emu/VELKcfg/alpha.pti", "EepromPath", "/games/alpha eeprom"},
    {"beta.jag", "emu/VELKcfg/beta.pti", "height", "480"},
    {"gamma.jag", "emu/VELKcfg/gamma.pti", "width", "1024"},
};

// For beta.jag this gives the comment line "; beta.jag", then "height", two tabs and "480".
QByteArray profileOf(const Game& game) {
    return "; " + game.rom.toLatin1() + "\n" + game.key + "\t\t" + game.value + "\n";
}

EmulatorSettings parsed(const QByteArray& bytes, const QString& scratch) {
    EmulatorSettings settings;
    // Every call overwrites the scratch file, so calls sharing one must not overlap. A failure
    // aborts the whole test program.
    if (!writeBytes(scratch, bytes) || !readEmulatorIni(settings, scratch))
        qFatal("cannot read back %s", qPrintable(scratch));
    return settings;
}

bool sameSettings(const EmulatorSettings& a, const EmulatorSettings& b) {
    return differingKeys(a, b).none();
}

QByteArray valueOf(const EmulatorSettings& settings, const QByteArray& key) {
    return QByteArray(settingsValue(settings, settingsKeyIndex(key))).trimmed();
}

bool isWhole(const QByteArray& config, const QByteArray& reference) {
    const auto keys = [](const QByteArray& text) {
        QList<QByteArray> found;
        for (const QByteArray& line : text.split('\n'))
            found << line.left(line.indexOf('\t'));
        return found;
    };
    // Values may differ, but keys must match in order. The final newline catches a cut inside the
    // last value, where the keys would still agree.
    return config.endsWith('\n') && keys(config) == keys(reference);
}

RaceRound checkRaceRound(const QString& root, int launchers, const QByteArray& base, int round) {
    const QDir at(root);
    const QString scratch = at.filePath(QStringLiteral("out/read.ini"));
    RaceRound result;
    const QByteArray config = readBytes(at.filePath(QStringLiteral("emu/vx.ini")));
    if (!isWhole(config, base)) {
        ++result.torn;
        // With vx.ini torn, the profiles go unchecked and lost stays false.
        return result;
    }
    const EmulatorSettings settings = parsed(config, scratch);
    for (int i = 0; i < launchers; ++i)
        result.lost = result.lost || valueOf(settings, kGames[i].key) != kGames[i].value;

    const EmulatorSettings baseSettings = parsed(base, scratch);
    for (int i = 0; i < launchers; ++i) {
        const QByteArray bytes = readBytes(at.filePath(kGames[i].profile));
        if (!isWhole(bytes, base)) {
            ++result.torn;
            continue;
        }
        const EmulatorSettings profile = parsed(bytes, scratch);
        for (int j = 0; j < launchers; ++j) {
            const QByteArray value = valueOf(profile, kGames[j].key);
            const bool own = i == j;
            // A game's own key must hold its own value. Another game's key may hold the base value
            // or that game's: beta's profile may have either EepromPath, depending on which launch
            // came first.
            if ((own && value != kGames[j].value) ||
                (!own && value != kGames[j].value && value != valueOf(baseSettings, kGames[j].key)))
                result.wrong << QStringLiteral("round %1: %2 holds %3 %4")
                                    .arg(round)
                                    .arg(kGames[i].profile, QString::fromLatin1(kGames[j].key),
                                         QString::fromLatin1(value));
        }
    }
    return result;
}

QStringList waitForLaunches(std::vector<std::unique_ptr<QProcess>>& running, int round,
                            int timeoutMs) {
    QStringList wrong;
    for (size_t i = 0; i < running.size(); ++i) {
        QProcess& process = *running[i];
        // The timeout applies to each process in turn, so three launches may take three times
        // timeoutMs.
        if (!waitForEnd(process, timeoutMs) || process.exitCode() != 0)
            wrong << QStringLiteral("round %1: %2 ended with %3: %4")
                         .arg(round)
                         .arg(kGames[i].rom)
                         .arg(process.exitCode())
                         .arg(QString::fromUtf8(process.readAllStandardError()));
    }
    return wrong;
}
