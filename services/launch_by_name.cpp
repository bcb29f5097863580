// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/launch_by_name.h"

#include "core/file_identity.h"
#include "core/file_name.h"
#include "core/folder_path.h"
#include "services/messages.h"
#include "services/rom_name_match.h"
#include "services/rom_scan.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// The directory the ROM scan lists: an empty ROM directory means the root.
QString scannedDirectory(const QByteArray& romDir) {
    return romDir.isEmpty() ? QDir::rootPath() : settingsPathText(romDir);
}

// The same, as the file system takes it: by its bytes where it can be.
FilePath scannedFolder(const QByteArray& romDir) {
    return romDir.isEmpty() ? FilePath(QDir::rootPath()) : settingsPathFile(romDir);
}

qsizetype lastSeparator(const QByteArray& path) {
    qsizetype at = path.lastIndexOf('/');
    if (QDir::separator() == QLatin1Char('\\'))
        at = std::max(at, path.lastIndexOf('\\'));
    return at;
}

// The ROM images that name stands for among those the scan of romDir lists
// (rom_name_match.h). A path counts when its directory is the ROM directory
// itself, in whatever form the path takes; names compare as the file system
// compares them (on Windows "café.jag" is "CAFÉ.JAG").
RomNameMatch findRomEntries(const QByteArray& romDir, const QByteArray& name) {
    QByteArray entry = name;
    const QString scanned = scannedDirectory(romDir);
    // The long form only where it differs, so that a name's own bytes stay.
    const auto longForm = [](const QByteArray& path) {
        const QString text = fileNameText(path);
        const QString full = longPathName(text);
        return full == text ? path : fileNameBytes(full);
    };
    if (lastSeparator(name) >= 0) {
        const QByteArray full = longForm(name);
        const qsizetype slash = lastSeparator(full);
        const QString dir = fileNameText(full.left(slash + 1));
        if (slash < 0 || !sameFolder(QDir(dir).absolutePath(), scanned))
            return {};
        entry = full.mid(slash + 1);
    } else if (!entry.isEmpty()) {
        // A short name of a file of the folder (CAFCR~1.JAG) stands for its long one.
        const QByteArray inFolder = fileNameBytes(QDir::toNativeSeparators(scanned)) +
                                    char(QDir::separator().toLatin1()) + entry;
        const QByteArray full = longForm(inFolder);
        if (full != inFolder)
            entry = full.mid(lastSeparator(full) + 1);
    }
    if (entry.isEmpty())
        return {};
    // A whole image name that is there needs no listing of the folder: the
    // game starts as fast from a library of a million entries as of ten, and
    // from a folder that lists slowly.
    if (isRomImageName(entry, true)) {
        const QByteArray listed = entryAsListed(scannedFolder(romDir), entry);
        if (!listed.isEmpty()) {
            RomNameMatch match;
            match.images = {listed};
            return match;
        }
    }
    // A bare name stands for the images of that name with an extension
    // (in any letter case, as the scan lists them): where there are any, they
    // are all there are, and the folder need not be listed either.
    if (!isRomImageName(entry, true)) {
        RomNameMatch match;
        for (const char* extension : {"jag", "zip"}) {
            for (int letterCase = 0; letterCase < 8; ++letterCase) {
                QByteArray image = entry + '.';
                for (int at = 0; at < 3; ++at)
                    image +=
                        (letterCase >> at & 1) ? char(extension[at] - 'a' + 'A') : extension[at];
                const QByteArray listed = entryAsListed(scannedFolder(romDir), image);
                if (!listed.isEmpty() && !match.images.contains(listed))
                    match.images << listed;
            }
        }
        if (!match.images.isEmpty())
            return match;
    }
    // Each name looked at as the folder is read, none kept, the few found put
    // in the list's order: no list of the folder is made or sorted.
    RomNameMatcher matcher(entry, RomNamesOrder::Unsorted);
    visitRomDirectory(romDir, true, [&](QByteArrayView image) { matcher.add(image); });
    return matcher.result();
}

// Why no image was found, where the folder cannot be listed at all.
QString listingProblem(const QByteArray& romDir, const RomNameMatch& match) {
    if (!match.images.isEmpty())
        return QString();
    const int error = folderListingError(romDir);
    return error ? qt_error_string(error) : QString();
}

} // namespace

RomEntryFound findRomEntry(const QByteArray& romDir, const QByteArray& name) {
    RomEntryFound found;
    const RomNameMatch match = findRomEntries(romDir, name);
    if (match.images.size() == 1)
        found.entry = match.images.constFirst();
    else
        found.fail(Done::No,
                   romNotFoundMessage(
                       QDir::toNativeSeparators(QDir(scannedDirectory(romDir)).absolutePath()),
                       name, match.images, match.closest, listingProblem(romDir, match)));
    return found;
}
