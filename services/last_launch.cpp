// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/last_launch.h"

#include "core/file_open.h"
#include "core/file_save.h"
#include "core/product_names.h"
#include "services/game_profile.h"

#include <QDir>
#include <QFile>

namespace {

// Far longer than any profile path: a longer file is no record of ours.
constexpr qint64 kLongestRecord = 4096;

} // namespace

QByteArray lastLaunchPath() {
    QByteArray path(VELK_SETTINGS_DIR);
    path += char(QDir::separator().toLatin1());
    path += "last-launch";
    return path;
}

LastLaunch readLastLaunch() {
    LastLaunch last;
    QFile file;
    last.read = openForReading(file, lastLaunchPath());
    if (!last.read)
        return last;
    last.game = file.read(kLongestRecord + 1);
    if (file.error() != QFileDevice::NoError) {
        last.read = IoResult::failure(file.errorString());
        last.game.clear();
    } else if (last.game.size() > kLongestRecord) {
        last.read = IoResult::failure(QStringLiteral("it is too long to be a launch record"));
        last.game.clear();
    } else if (QDir::separator() != QLatin1Char('/')) {
        // Windows takes either separator: a record written by hand, or on
        // another system over a shared folder, still names its game.
        last.game.replace('/', char(QDir::separator().toLatin1()));
    }
    return last;
}

std::optional<int> lastLaunchedEntry(const LastLaunch& last, const NameList& entries) {
    if (!last.read || last.game.isEmpty())
        return std::nullopt;
    // An entry's profile path is the settings folder, its name less the
    // extension's four characters, and ".pti": only names of the record's
    // length less that difference can be it.
    const qsizetype length = last.game.size() - profilePathForEntry("x.jag").size() + 5;
    std::optional<int> found;
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).size() != length ||
            profilePathForEntry(entries.at(i).toByteArray()) != last.game)
            continue;
        if (found)
            return std::nullopt;
        found = i;
    }
    return found;
}

IoResult recordLaunch(const QByteArray& profilePath) {
    // The launcher's own record: a link at its name, whoever made it, would
    // aim this save at another file.
    return saveFile(lastLaunchPath(), profilePath, Links::Refuse);
}

bool forgetLastLaunch(const QByteArray& profilePath) {
    // A record that cannot be read vouches for nothing either.
    const auto harmless = [&profilePath](const LastLaunch& left) {
        return !left.read.ok() || left.game == profilePath;
    };
    if (harmless(readLastLaunch()))
        return true;
    // Not through a settings folder another user could have linked elsewhere.
    if (!checkFolderLinks(lastLaunchPath()))
        return false;
    QFile::remove(QFile::decodeName(lastLaunchPath()));
    return harmless(readLastLaunch());
}
