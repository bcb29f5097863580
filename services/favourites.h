// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/io_result.h"
#include "core/product_names.h"

#include <QByteArray>
#include <QSet>

// The games a player marked as favourites in an emulator folder, kept
// beside the profiles as "VELKcfg/favourites": one entry of the ROM list a
// line, in byte order, with backslash, tab and line ends written \\, \t, \n
// and \r (core/line_escape.h). An empty or missing file: no favourites.

struct Favourites {
    IoResult read; // missing when none were ever marked here
    QSet<QByteArray> games;
};

// The file in settingsFolder.
QByteArray favouritesPath(const QByteArray& settingsFolder = QByteArray(VELK_SETTINGS_DIR));

Favourites readFavourites(const QByteArray& settingsFolder = QByteArray(VELK_SETTINGS_DIR));

// Marks game a favourite (on) or no longer, holding the lock of the folder
// above settingsFolder (folder_lock.h) over the read and the save, so that
// another launcher's marks made meanwhile are kept; saved as a settings file
// is (file_save.h): a failure or a kill leaves the file as it was. A file
// that is there but cannot be read is not written over.
IoResult setFavourite(const QByteArray& settingsFolder, const QByteArray& game, bool on);
