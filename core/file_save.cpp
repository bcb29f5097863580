// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/file_save.h"

#include "core/file_save_platform.h"

namespace {

// The old file's bytes, put back over whatever a failed rewrite left.
bool restore(SaveHandle file, const QByteArray& old) {
    return saveWriteAt(file, old.constData(), old.size(), 0) && saveTruncate(file, old.size()) &&
           saveSync(file);
}

} // namespace

// Rewrites the file where it stands, so that a reader, and a kill at any
// instant, finds either its old settings or all the new ones, or else says it
// may be damaged. Blanks after the last line read as nothing, which gives an
// order that holds:
// 1. room for the larger of the two is reserved where the file system can
//    (on a full disk that is what fails, before anything changed);
// 2. a file that grows is first extended by blanks: it still reads as old;
// 3. the new contents, padded with blanks to the file's length, go in one
//    write: from then on the file reads as new;
// 4. after a good sync a file that shrinks loses its padding; a kill before
//    that leaves blanks that the next save removes.
// Should the write or its sync fail, the old bytes are put back from memory.
IoResult rewriteOpenFile(SaveHandle file, qint64 oldSize, const QByteArray& contents) {
    // A rewrite in place keeps the old bytes in memory to put them back: a
    // file larger than any settings file is refused rather than read whole.
    if (oldSize > kLargestSettingsFile)
        return IoResult::failure(tooLargeReason());
    QByteArray old(qsizetype(oldSize), Qt::Uninitialized);
    if (!saveReadAt(file, old.data(), old.size(), 0))
        return saveFailure(lastSaveError());

    // Each failure keeps its own reason; the undo only decides what is left.
    long error = 0;
    bool damaged = false;
    const auto fail = [&error] {
        if (error == 0)
            error = lastSaveError();
    };
    const qint64 size = contents.size();
    const QByteArray padded = contents + QByteArray(qMax<qint64>(oldSize - size, 0), ' ');
    if (!saveReserve(file, padded.size(), oldSize))
        fail();
    if (!error && size > oldSize) {
        const QByteArray blanks(qsizetype(size - oldSize), ' ');
        if (!saveWriteAt(file, blanks.constData(), blanks.size(), oldSize)) {
            fail();
            damaged = !saveTruncate(file, oldSize);
        }
    }
    if (!error && (!saveWriteAt(file, padded.constData(), padded.size(), 0) || !saveSync(file))) {
        // The new bytes may be in part or not on disk: the old ones go back.
        fail();
        damaged = !restore(file, old);
    }
    // The file reads as new already: a failure to drop the padding leaves
    // blanks the next save removes.
    if (!error && size < oldSize && saveTruncate(file, size))
        (void)saveSync(file);
    if (!error)
        return {};
    return saveFailure(error, damaged ? IoResult::Left::Damaged : IoResult::Left::OldFile);
}
