// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/file_path.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Whether two names or paths stand for the same file, as the file system
// decides it: on Linux and macOS by the exact bytes; on Windows without
// regard to letter case (by the system's own upper-case table, as NTFS
// compares names: "Café" and "CAFÉ" are one file) and whatever form the path
// takes (8.3 short names, another letter case).

// Two entry names (file-system bytes, file_name.h) of one folder.
bool sameEntryName(QByteArrayView a, QByteArrayView b);

// Two paths of existing folders; false when either cannot be found.
bool sameFolder(const QString& a, const QString& b);

// The path with every part spelt in full, as the folder lists it: on Windows
// an 8.3 short name (C:\JEUX~1) becomes its long name. A path that does not
// exist, and any path elsewhere, is given back as it is.
QString longPathName(const QString& path);

// The name a file of folder goes by, as the folder lists it, when a file
// named entry (file-system bytes) is there: entry itself on Linux and macOS,
// the name in its own letter case on Windows; empty when there is none. The
// folder is taken by its bytes where given so.
QByteArray entryAsListed(const FilePath& folder, QByteArrayView entry);

// What tells one state of the file at path from another without reading it:
// which file it is, its size and its times, the change time included, which
// no program can set back (a copy that keeps the size and puts the old
// modification time back still differs). Empty when nothing is there.
QByteArray fileStamp(const FilePath& path);
