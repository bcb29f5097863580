#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// What one scan of the ROM directory found.
struct RomScan {
    QList<QByteArray> names; // bare entry names as the file system spells them, in list order
    int jagCount = 0;        // matches of ".jag"
    int total = 0;           // all matches, ".zip" included when asked
    QString status;          // the status line: "" or "Found %d ROMS" (never a count of 0)
};

// Lists the entries of romDir (that directory only) whose names end in ".jag",
// and in ".zip" too when includeZip, letter case ignored; sorted alphabetically
// ignoring case, in the order of core/name_order.h. romDir is in the file system's own bytes; an
// empty romDir means the root directory.
RomScan scanRomDirectory(const QByteArray& romDir, bool includeZip);
