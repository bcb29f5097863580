// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/io_result.h"

#include <QByteArray>
#include <QByteArrayView>

class QIODevice;

// Reads the next line of a text file to its end, however long, so a long line
// is never taken for several, but keeps only its first keep bytes and its
// newline, if it has one: a hostile file of one huge line costs no more
// memory than a line the caller can use. A run of CRs is a line end, since
// these files travel between Windows, old Macs and other machines: with the
// LF after it one line end (a CR LF, or a file converted twice with two CRs),
// alone one as well (old Mac line ends), and nothing at the end of the file
// (a CR LF cut short). Returns false at the end of the file or on a read error.
bool readTextLine(QIODevice& device, QByteArray& line, qsizetype keep);

// A line as nextTextLine finds it in bytes held whole: its first keep bytes
// (a view into the bytes, the line end left out) and whether a line end
// ended it.
struct TextLine {
    QByteArrayView kept;
    bool hasNewline = false;
};

// The line at pos in text, read as readTextLine reads it from a file of
// those bytes, with pos moved past its line end; false at the end of text.
// Nothing is copied: a file read whole is split into its lines in place.
bool nextTextLine(QByteArrayView text, qsizetype& pos, qsizetype keep, TextLine& line);

// Reads the byte order mark at the device's position, the start of a file,
// before the first line. A UTF-8 one (Notepad's "UTF-8 with BOM", PowerShell
// 5's Out-File -Encoding utf8) is skipped: read as part of the first line, it
// would hide the first key. A UTF-16 one (Notepad's "Unicode", PowerShell 5's
// > and Out-File) fails the read with that reason: the lines are not text of
// bytes, and read as such the file would hold no settings, which a save would
// then write over the user's.
IoResult readByteOrderMark(QIODevice& device);
// The same for text held whole: pos is moved past a UTF-8 mark.
IoResult readByteOrderMark(QByteArrayView text, qsizetype& pos);
