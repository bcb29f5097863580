#pragma once

#include "core/file_path.h"

#include <QByteArray>

// Replaces the contents of the file at path with contents (each newline
// written as the platform's line end) and answers true only when every byte
// has reached the file. On any failure the old file stays whole, byte for
// byte, and no stray file is left behind. Like an editor's safe save:
// - the new contents go to a new file beside the old one, which then takes
//   the old one's name at once;
// - a symbolic link stays a link: the file it points to is replaced;
// - where a new file cannot replace the old one (the folder may not be
//   written, the file has further hard links, or it belongs to someone else
//   whose ownership a new file would lose), the file is rewritten in place,
//   its tail first, so that a write that fails part way is undone.
bool saveFile(const FilePath& path, const QByteArray& contents);
