// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_place_store.h"

#include "core/file_open.h"
#include "core/file_save.h"
#include "core/product_names.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

// Beside the emulator's location, in a file of its own: a save of either
// never rewrites the other, and the emulator's location stays readable by
// anything that read it before.
QString storeDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/" VELK_NAME);
}

QString placeFile() {
    return storeDirectory() + QStringLiteral("/window_place");
}

QString listViewFile() {
    return storeDirectory() + QStringLiteral("/rom_list_view");
}

// A window system's geometry record is a few dozen bytes.
constexpr qint64 kLargestPlace = 4096;

} // namespace

QByteArray readWindowPlace() {
    // Only a regular file is read: a FIFO would hold the start for ever.
    QFile file;
    if (!openForReading(file, placeFile()))
        return {};
    return QByteArray::fromBase64(file.read(kLargestPlace).trimmed());
}

IoResult saveWindowPlace(const QByteArray& place) {
    if (const IoResult made = makeFolders(storeDirectory()); !made)
        return made;
    const QFileInfo stored(placeFile());
    if (stored.exists() && !stored.isFile())
        return IoResult::failure(notRegularFileReason());
    return saveFile(placeFile(), place.toBase64() + '\n');
}

QByteArray readRomListView() {
    QFile file;
    if (!openForReading(file, listViewFile()))
        return {};
    return file.read(kLargestPlace).trimmed();
}

IoResult saveRomListView(const QByteArray& view) {
    if (const IoResult made = makeFolders(storeDirectory()); !made)
        return made;
    const QFileInfo stored(listViewFile());
    if (stored.exists() && !stored.isFile())
        return IoResult::failure(notRegularFileReason());
    return saveFile(listViewFile(), view + '\n');
}
