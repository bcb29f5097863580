// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/answer.h"

#include <QByteArray>

// Finding the ROM image a name given to "--launch" stands for.

struct FoundRom {
    QByteArray entry; // the image's name as the ROM list shows it; empty when none was found
};
// Failed with the reason none was found: the closest images, or the ones it fits.
using RomEntryFound = Answer<Done, FoundRom>;

// name is a ROM file name as the ROM list shows it (the scan lists .zip
// images too), that name without its extension when it fits one image only,
// either of them in any letter case when only one image fits so, or a path
// to one whose directory is the ROM directory romDir. A miss names the
// closest images. Refusals name directories in full.
RomEntryFound findRomEntry(const QByteArray& romDir, const QByteArray& name);
