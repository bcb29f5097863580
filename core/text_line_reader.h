#pragma once

#include <QByteArray>

class QIODevice;

// Reads the next line of a text file whole, however long, with its newline
// when it has one. A CR LF ending (or any run of CRs before the LF) reads as
// one LF on every platform, since these files travel between Windows and
// other machines. Returns false at the end of the file or on a read error.
bool readTextLine(QIODevice& device, QByteArray& line);
