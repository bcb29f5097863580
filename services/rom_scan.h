// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/name_list.h"
#include "services/answer.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <atomic>
#include <functional>

// What one scan of the ROM directory found.
struct RomList {
    NameList names;   // bare entry names as the file system spells them, in list order
    int jagCount = 0; // matches of ".jag"
    int total = 0;    // all matches, ".zip" included when asked
    QString status;   // the status line: "" or "Found %d ROMS" (never a count of 0)
};
// Fails with the system's reason when the directory could not be listed
// (status then says so, naming the directory).
using RomScan = Answer<Done, RomList>;

// Whether the scan lists an entry of this name: it ends in ".jag", or in
// ".zip" when includeZip, letter case ignored.
bool isRomImageName(QByteArrayView name, bool includeZip);

// Lists the entries of romDir (that directory only) whose names end in ".jag",
// and in ".zip" too when includeZip, letter case ignored; sorted alphabetically
// ignoring case, in the order of core/name_order.h. romDir is in the file system's own bytes; an
// empty romDir means the root directory. A scan whose cancelled flag is set
// stops at the next entry; what it answers then is of no use.
RomScan scanRomDirectory(const QByteArray& romDir, bool includeZip,
                         const std::atomic<bool>* cancelled = nullptr);

// The same listing, each name it would list handed to visit as it is read
// and none kept, for a caller that looks at each once (--launch looking for
// a name in a library of a million).
void visitRomDirectory(const QByteArray& romDir, bool includeZip,
                       const std::function<void(QByteArrayView name)>& visit);
