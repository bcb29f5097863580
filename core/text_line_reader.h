#pragma once

#include "core/io_result.h"

#include <QByteArray>

class QIODevice;

// Reads the next line of a text file to its end, however long, so a long line
// is never taken for several, but keeps only its first keep bytes and its
// newline, if it has one: a hostile file of one huge line costs no more
// memory than a line the caller can use. CRs at the end of a line belong to
// its line end (a CR LF, or a file converted twice with two CRs, or a CR LF
// cut short at the end of the file): they read as one LF, or as nothing at
// the end of the file, since these files travel between Windows and other
// machines. Returns false at the end of the file or on a read error.
bool readTextLine(QIODevice& device, QByteArray& line, qsizetype keep);

// Reads the byte order mark at the device's position, the start of a file,
// before the first line. A UTF-8 one (Notepad's "UTF-8 with BOM", PowerShell
// 5's Out-File -Encoding utf8) is skipped: read as part of the first line, it
// would hide the first key. A UTF-16 one (Notepad's "Unicode", PowerShell 5's
// > and Out-File) fails the read with that reason: the lines are not text of
// bytes, and read as such the file would hold no settings, which a save would
// then write over the user's.
IoResult readByteOrderMark(QIODevice& device);
