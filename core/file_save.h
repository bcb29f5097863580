// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/file_path.h"
#include "core/io_result.h"

#include <QByteArray>

// Replaces the contents of the file at path with contents (each newline
// written as the platform's line end) and succeeds only when every byte has
// reached the file. On a failure the result gives the system's reason, the
// old file stays whole, byte for byte, and no stray file is left behind; the
// one exception is a rewrite in place whose undo fails too, which the result
// reports as damaged. Like an editor's safe save:
// - the new contents go to a new file beside the old one, which then takes
//   the old one's name at once, and the folder is synced so that the new
//   name lasts;
// - a symbolic link stays a link: the file it points to is replaced; on
//   Linux and macOS only a link of the user's own (or root's) in a folder no
//   one else may change is followed, any other refused with that reason; the
//   same holds for each folder on the way that is a link (checkFolderLinks);
// - where a new file cannot replace the old one (the folder may not be
//   written, the file has further hard links, or it belongs to someone else
//   whose ownership a new file would lose, or the rename is refused), the
//   file is rewritten in place, on every platform in the same order
//   (file_save.cpp), so that a kill at any instant leaves the old settings
//   or the new ones, a reader meanwhile finds each key's old value or its new
//   one, and a write that fails part way is undone; a file larger than 1 MiB
//   is refused for it.
// What a save does with a symbolic link at the path.
enum class Links {
    FollowTrusted, // as above
    Refuse,        // refused, whoever made it: the launcher's own files
};

//
// A save of the bytes the file holds already writes nothing. To tell, the
// file is read again, unless the caller gives held: the file's bytes as it
// read them while holding the folder's lock (folder_lock.h), so that no other
// launcher can have changed them since; a file whose size is not theirs is
// saved as usual.
IoResult saveFile(const FilePath& path, const QByteArray& contents,
                  Links links = Links::FollowTrusted, const QByteArray* held = nullptr);

// The same with the bytes as they are, no newline made a line end: a copy.
IoResult saveFileBytes(const FilePath& path, const QByteArray& bytes);

// Whether the folders on the way to path may be written through: on Linux and
// macOS a folder that is a symbolic link is followed only as saveFile follows
// a link at the file's name; the reason names the link otherwise. For what is
// changed there without saveFile (a file removed).
IoResult checkFolderLinks(const FilePath& path);

// Makes folder and the folders above it that are missing, as mkdir -p does;
// the reason names what stopped it (a file in the way: "Not a directory").
IoResult makeFolders(const FilePath& folder);
