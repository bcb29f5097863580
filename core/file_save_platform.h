// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/file_path.h"
#include "core/file_save.h"
#include "core/io_result.h"
#include "core/system_handle.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <string>

// The system's side of a save (file_save_unix.cpp, file_save_win.cpp), not
// for callers: file_save.cpp holds the order of a save and of a rewrite in
// place that both platforms follow, and these make the system's calls.

// The name a save writes to, as the system takes it: bytes on Linux and
// macOS, UTF-16 on Windows.
#ifdef Q_OS_WIN
using SaveName = std::wstring;
#else
using SaveName = QByteArray;
#endif

// What a save finds at its name once the links are followed.
struct SaveTarget {
    enum class Kind { Missing, Regular, Directory, Other };
    SaveName name;
    Kind kind = Kind::Missing;
    qint64 size = -1;      // where the look told it
    qint64 names = 1;      // hard links to the file
    bool readOnly = false; // Windows: the read-only attribute
    // Linux and macOS: what a new file in its place keeps, and which file it
    // is, so that a later open knows it found the same.
    quint32 owner = 0;
    quint32 group = 0;
    quint32 mode = 0;
    quint64 device = 0;
    quint64 node = 0;
};

// The contents as a file holds them: each newline as the platform's line end.
QByteArray platformText(const QByteArray& contents);
// Finds what is at path, following the links that links allows; fails for a
// link refused, or a look that fails other than by finding nothing.
IoResult findSaveTarget(const FilePath& path, Links links, SaveTarget& target);
// Refuses a file the user took the write permission away from (Linux and
// macOS), or whose read-only attribute is set (Windows).
IoResult writeProtection(const SaveTarget& target);
// Up to max bytes of the file, opened afresh; false on any doubt (it cannot
// be read, it is no longer the file found).
bool readSaveTarget(const SaveTarget& target, qsizetype max, QByteArray& held);
// Whether a new file may take the file's place without losing what it has
// beside its bytes: further names, an ACL, extended attributes.
bool mayReplace(const SaveTarget& target);

// The new file of a save: made beside its target by file_save.cpp's
// createBeside over these, which the platform's replaceWithNewFile calls.

// The folder part of name, with its separator, or nothing.
SaveName folderOf(const SaveName& name);
SaveName saveNameOf(const QByteArray& ascii);
// The names in folder that start with prefix (none that the listing shows
// as a folder).
QList<SaveName> namesStartingWith(const SaveName& folder, const SaveName& prefix);
// Removes the new file of a save at name where that save was killed before
// putting it in place; one that another launcher is still writing stays.
void removeIfKilledSave(const SaveName& name);
enum class Created { Made, Taken, Failed };
// Makes a new, empty file at name that no one else may take while file holds
// it; Taken where the name is in use or was taken meanwhile, Failed (with
// error) otherwise.
Created createSaveFile(const SaveName& name, SystemHandle& file, long& error);
// What the system says of a name in use (EEXIST, ERROR_FILE_EXISTS).
long nameTakenError();
// A new, empty file in the folder of target under a short hidden name no one
// else uses (after removing those killed saves left there): 0, or the error.
long createBeside(const SaveName& target, SaveName& created, SystemHandle& file);

enum class Replace { Done, Failed, Refused };
struct Replaced {
    Replace kind;
    long error = 0; // errno, or GetLastError
};
// Writes bytes to a new file beside the target and puts it in the target's
// place, so that the name holds at every moment the old file or the whole new
// one; Refused where an old file stands and the folder or another program
// lets no new file take its place (the rewrite in place is tried then).
Replaced replaceWithNewFile(const SaveTarget& target, const QByteArray& bytes);
// Opens the file and rewrites it where it stands (rewriteOpenFile).
IoResult rewriteInPlace(const SaveTarget& target, const QByteArray& bytes);

// The rewrite's calls on a file that rewriteInPlace opened for reading and
// writing. Each answers false on a failure and leaves the system's error for
// lastSaveError.

// What holds the file open: a descriptor on Linux and macOS, a HANDLE on Windows.
using SaveHandle = qintptr;

bool saveReadAt(SaveHandle file, char* data, qsizetype size, qint64 offset);
bool saveWriteAt(SaveHandle file, const char* data, qsizetype size, qint64 offset);
bool saveTruncate(SaveHandle file, qint64 size);
bool saveSync(SaveHandle file);
// Reserves room for size bytes in a file of oldSize bytes where the file
// system can, without changing its size; false only when it says there is
// none.
bool saveReserve(SaveHandle file, qint64 size, qint64 oldSize);

// The error of the call that last failed (errno, or GetLastError), never 0,
// and its words.
long lastSaveError();
IoResult saveFailure(long error, IoResult::Left left = IoResult::Left::OldFile);

// Rewrites the open file of oldSize bytes with contents (see file_save.cpp).
IoResult rewriteOpenFile(SaveHandle file, qint64 oldSize, const QByteArray& contents);
