// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/settings_history.h"

#include "core/emulator_ini.h"
#include "core/file_open.h"
#include "core/file_save.h"
#include "services/messages.h"

#include <QFile>

#include <QCoreApplication>
#include <algorithm>

namespace {

// Keeps a game's earlier settings as a text of blocks and reads them back. keepSettingsHistory
// runs the whole path: it reads and parses the file, appends and trims through boundedHistory,
// then saves the new text unless nothing changed. settingsHistoryText and parseSettingsHistory
// mirror each other and share the heading words, time format and line prefixes, so a change to one
// side needs its match in the other. emulatorChange builds a version from two sets of settings,
// and settingsDifferences puts changes into words; neither touches the file.
constexpr char kComment[] = "# VELK: this game's earlier settings, oldest first. Delete this "
                            "file to forget them; the game's profile stays.\n";
constexpr char kTimeFormat[] = "yyyy-MM-dd HH:mm:ss";

// A heading's words for each kind, in the file: what users read there.
const char* kindWords(HistoryVersion::Kind kind) {
    // parseHeading matches these same words, so rewording one makes blocks already saved under it
    // be skipped on reading.
    switch (kind) {
    case HistoryVersion::Replaced:
        return "used until";
    case HistoryVersion::BeforeChange:
        return "held before a change";
    case HistoryVersion::Emulator:
        return "changed by the emulator, seen";
    }
    return "";
}

// Far more than a bounded history holds: a longer file is none of ours.
constexpr qint64 kLongestHistory = 4 * kHistoryBytes;

void appendLine(QByteArray& text, int key, const EmulatorSettings& settings) {
    const SettingsKey& row = settingsKeys()[key];
    const QByteArrayView value(settingsValue(settings, key));
    text.append(row.name);
    text.append(QByteArray(row.tabs, '\t'));
    text.append(value);
    // A value may carry its own line end; one is added only where it is lacking.
    if (!value.endsWith('\n'))
        text.append('\n');
}

// The keys a text of settings lines names with a value, read into settings.
SettingsKeySet readNamed(EmulatorSettings& settings, const QByteArray& text) {
    EmulatorSettings read;
    readEmulatorIniText(read, text);
    SettingsKeySet keys;
    for (int key = 0; key < kSettingsKeyCount; ++key) {
        // A key with an empty value counts as not named, and its field in settings is left as it
        // was.
        keys[key] = *settingsValue(read, key) != '\0';
        if (keys[key])
            settingsField(settings, key).assign(settingsValue(read, key));
    }
    return keys;
}

bool parseHeading(QByteArrayView line, HistoryVersion& version) {
    if (!line.startsWith('[') || !line.endsWith(" UTC]"))
        return false;
    // The six characters dropped are the opening bracket and the five of the closing " UTC]".
    const QByteArrayView inside = line.sliced(1, line.size() - 6);
    for (const HistoryVersion::Kind kind :
         {HistoryVersion::Replaced, HistoryVersion::BeforeChange, HistoryVersion::Emulator}) {
        const QByteArrayView words(kindWords(kind));
        // The length test comes first so that the character after the words exists when it is
        // looked at.
        if (inside.size() > words.size() && inside.startsWith(words) &&
            inside.at(words.size()) == ' ') {
            version.kind = kind;
            version.when =
                QDateTime::fromString(QString::fromLatin1(inside.sliced(words.size() + 1)),
                                      QString::fromLatin1(kTimeFormat));
            // The text is parsed without a zone; this relabels the same clock reading as UTC
            // rather than converting it, so 10:00 stays 10:00.
            version.when.setTimeSpec(Qt::UTC);
            return version.when.isValid();
        }
    }
    return false;
}

} // namespace

// The time is left out on purpose of the comparison: the same settings kept again later count as
// equal, which boundedHistory relies on to drop repeats. Only named keys are compared, and before
// only for an emulator's change.
bool HistoryVersion::operator==(const HistoryVersion& other) const {
    if (kind != other.kind || keys != other.keys)
        return false;
    for (int key = 0; key < kSettingsKeyCount; ++key) {
        if (keys[key] &&
            (qstrcmp(settingsValue(settings, key), settingsValue(other.settings, key)) != 0 ||
             (kind == Emulator &&
              qstrcmp(settingsValue(before, key), settingsValue(other.before, key)) != 0)))
            return false;
    }
    return true;
}

QByteArray historyPathForProfile(const QByteArray& profilePath) {
    QByteArray path = profilePath;
    // "game.pti" becomes "game.history"; a path without that ending just gets the new one
    // appended.
    if (path.endsWith(".pti"))
        path.chop(4);
    return path + ".history";
}

QByteArray settingsHistoryText(const QList<HistoryVersion>& versions) {
    QByteArray text(kComment);
    for (const HistoryVersion& version : versions) {
        text += '[';
        text += kindWords(version.kind);
        text += ' ';
        text += version.when.toUTC().toString(QString::fromLatin1(kTimeFormat)).toLatin1();
        text += " UTC]\n";
        for (int key = 0; key < kSettingsKeyCount; ++key) {
            if (!version.keys[key])
                continue;
            if (version.kind == HistoryVersion::Emulator) {
                text += "- ";
                appendLine(text, key, version.before);
                text += "+ ";
            }
            appendLine(text, key, version.settings);
        }
    }
    return text;
}

QList<HistoryVersion> parseSettingsHistory(const QByteArray& text) {
    QList<HistoryVersion> versions;
    HistoryVersion version;
    bool inBlock = false;
    QByteArray lines, before;
    // Closes the open block, if there is one. It has to run before a new heading resets version,
    // and once more after the loop, since no heading follows the last block.
    const auto finish = [&]() {
        if (!inBlock)
            return;
        version.keys = readNamed(version.settings, lines);
        // An emulator's change needs both sides of a key: with "- " lines for keys 3 and 5 and "+
        // " lines for 5 and 7, only 5 remains.
        if (version.kind == HistoryVersion::Emulator)
            version.keys &= readNamed(version.before, before);
        if (version.keys.any())
            versions << version;
        lines.clear();
        before.clear();
        inBlock = false;
    };
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        QByteArrayView line = QByteArrayView(text).sliced(start, end - start);
        start = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.startsWith('#') || line.isEmpty())
            continue;
        if (line.startsWith('[')) {
            finish();
            version = HistoryVersion();
            // A heading that cannot be read leaves inBlock false, so the lines under it are passed
            // over until the next heading.
            inBlock = parseHeading(line, version);
            continue;
        }
        if (!inBlock)
            continue;
        if (version.kind == HistoryVersion::Emulator) {
            if (line.startsWith("- "))
                before.append(line.sliced(2)).append('\n');
            else if (line.startsWith("+ "))
                lines.append(line.sliced(2)).append('\n');
        } else {
            lines.append(line).append('\n');
        }
    }
    finish();
    return versions;
}

SettingsHistory readSettingsHistory(const QByteArray& profilePath) {
    SettingsHistory history;
    QFile file;
    history.read = openForReading(file, historyPathForProfile(profilePath));
    if (!history.read)
        return history;
    // One byte past the limit is asked for, so a file that is too long shows itself without being
    // read whole.
    const QByteArray text = file.read(kLongestHistory + 1);
    if (file.error() != QFileDevice::NoError) {
        history.read = IoResult::failure(file.errorString());
        return history;
    }
    if (text.size() > kLongestHistory) {
        history.read = IoResult::failure(settingsHistoryTooLongText());
        return history;
    }
    history.versions = parseSettingsHistory(text);
    return history;
}

QList<HistoryVersion> boundedHistory(QList<HistoryVersion> versions,
                                     const QList<HistoryVersion>& added) {
    for (const HistoryVersion& version : added) {
        // Only the last version is compared, and versions grows as the loop goes: A, A keeps one,
        // while A, B, A keeps all three.
        if (version.keys.none() || (!versions.isEmpty() && versions.last() == version))
            continue;
        versions << version;
    }
    // With 18 versions held and 5 added, the first 3 of the 23 go.
    if (versions.size() > kHistoryVersions)
        versions.erase(versions.begin(), versions.end() - kHistoryVersions);
    // The newest version stays even when its text alone exceeds the bound.
    while (versions.size() > 1 && settingsHistoryText(versions).size() > kHistoryBytes)
        versions.removeFirst();
    return versions;
}

IoResult keepSettingsHistory(const QByteArray& profilePath, const QList<HistoryVersion>& added) {
    SettingsHistory history = readSettingsHistory(profilePath);
    // A missing file is simply an empty history; any other failure ends here, before the save
    // could replace what is there.
    if (!history.read && !history.read.isMissing())
        return history.read;
    const QList<HistoryVersion> kept = boundedHistory(history.versions, added);
    // Equal sizes do not prove that nothing changed: a full history of 20 given one more is
    // trimmed back to 20, so the versions are compared too.
    if (kept.size() == history.versions.size() &&
        std::equal(kept.begin(), kept.end(), history.versions.begin()))
        return {};
    // The launcher's own file: a link at its name would aim the save elsewhere.
    return saveFile(historyPathForProfile(profilePath), settingsHistoryText(kept), Links::Refuse);
}

std::optional<HistoryVersion> emulatorChange(const EmulatorSettings& written,
                                             const EmulatorSettings& left, const QDateTime& when) {
    HistoryVersion change;
    change.kind = HistoryVersion::Emulator;
    change.when = when;
    // Both sides go through savedForm before they are compared, so the keys found to differ match
    // the values kept in the version.
    change.before = savedForm(written);
    change.settings = savedForm(left);
    change.keys = differingKeys(change.before, change.settings);
    if (change.keys.none())
        return std::nullopt;
    return change;
}

QStringList settingsDifferences(const EmulatorSettings& held, const EmulatorSettings& values,
                                const SettingsKeySet& keys) {
    static const int romPath = settingsKeyIndex("ROMpath");
    QStringList words;
    for (int key = 0; key < kSettingsKeyCount; ++key) {
        if (!keys[key] || key == romPath)
            continue;
        QByteArray from(settingsValue(held, key)), to(settingsValue(values, key));
        // The line end is dropped on both sides, so "640" with one and "640" without yield no
        // words.
        from.chop(from.endsWith('\n') ? 1 : 0);
        to.chop(to.endsWith('\n') ? 1 : 0);
        if (from != to)
            words << settingChangeWords(key, from, to);
    }
    return words;
}
