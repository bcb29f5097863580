#pragma once

#include <QByteArray>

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

// Skips a UTF-8 byte order mark at the device's position, the start of a
// file: Notepad and PowerShell put one before the first line, and read as
// part of it, it would hide the first key. Call before the first line.
void skipByteOrderMark(QIODevice& device);
