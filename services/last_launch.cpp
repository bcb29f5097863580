// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/last_launch.h"
#include "services/messages.h"

#include "core/emulator_ini.h"
#include "core/file_open.h"
#include "core/file_save.h"
#include "core/product_names.h"
#include "services/game_profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

// Far longer than a profile path and vx.ini's lines together: a longer file
// is no record of ours.
constexpr qint64 kLongestRecord = 16384;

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
    last.contents = file.read(kLongestRecord + 1);
    if (file.error() != QFileDevice::NoError) {
        last.read = IoResult::failure(file.errorString());
        last.contents.clear();
        return last;
    }
    if (last.contents.size() > kLongestRecord) {
        last.read = IoResult::failure(launchRecordTooLongText());
        last.contents.clear();
        return last;
    }
    const qsizetype end = last.contents.indexOf('\0');
    last.game = end < 0 ? last.contents : last.contents.left(end);
    if (end >= 0) {
        EmulatorSettings written;
        readEmulatorIniText(written, last.contents.mid(end + 1));
        last.written = written;
    }
    if (QDir::separator() != QLatin1Char('/')) {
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

IoResult recordLaunch(const QByteArray& profilePath, const EmulatorSettings& written,
                      const QByteArray* held) {
    // The launcher's own record: a link at its name, whoever made it, would
    // aim this save at another file.
    return saveFile(lastLaunchPath(), profilePath + '\0' + emulatorIniText(written), Links::Refuse,
                    held);
}

IoResult restoreLastLaunch(const LastLaunch& previous) {
    if (!previous.read)
        return {};
    // Saved as it was first written, its line ends made anew.
    return saveFile(lastLaunchPath(), QByteArray(previous.contents).replace("\r\n", "\n"),
                    Links::Refuse);
}

IoResult forgetLastLaunch(const QByteArray& profilePath) {
    // A record that cannot be read vouches for nothing either.
    const auto harmless = [&profilePath](const LastLaunch& left) {
        return !left.read.ok() || (!profilePath.isEmpty() && left.game == profilePath);
    };
    if (harmless(readLastLaunch()))
        return {};
    // Not through a settings folder another user could have linked elsewhere.
    if (IoResult folders = checkFolderLinks(lastLaunchPath()); !folders)
        return folders;
    QFile record(QFile::decodeName(lastLaunchPath()));
    if (!record.remove() && !harmless(readLastLaunch()))
        return IoResult::failure(record.errorString());
    return {};
}
