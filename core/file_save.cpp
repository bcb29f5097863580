// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/file_save.h"

#include "core/file_save_platform.h"

#include <QList>
#include <QRandomGenerator>
#include <QSet>

#include <cerrno>
#include <limits>

namespace {

// The old file's bytes, put back over whatever a failed rewrite left from
// offset from on (none before it changed: a file past a size limit keeps its
// head without a write that the limit would refuse).
bool restore(SaveHandle file, const QByteArray& old, qsizetype from) {
    from = qMin(from, old.size());
    return saveWriteAt(file, old.constData() + from, old.size() - from, from) &&
           saveTruncate(file, old.size()) && saveSync(file);
}

// What a line whose first byte is this reads as: nothing, as its first token
// is no key.
constexpr char kDeadMark = '#';

bool isLineEnd(char c) {
    return c == '\n' || c == '\r';
}

bool isSeparator(char c) {
    return c == ' ' || c == '\t';
}

// Where the lines of text start, as the settings reader splits them: a line
// ends at an LF or at a run of CRs, so every byte after a line end that is no
// line end itself starts a line. Empty lines, with nothing to mark, are left
// out.
QList<qsizetype> lineStarts(const QByteArray& text) {
    QList<qsizetype> starts;
    bool atStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isLineEnd(text[i])) {
            atStart = true;
        } else if (atStart) {
            starts.append(i);
            atStart = false;
        }
    }
    return starts;
}

// The key the line at start names and whether it gives that key a value, as
// the settings reader takes them: the first token, ended by a blank or tab
// (a token that runs into the line end holds it, and names no key), then
// anything but a NUL, or a line end that ends the line (the value is then
// the line end alone).
QByteArray lineKey(const QByteArray& text, qsizetype start, bool* valued) {
    *valued = false;
    qsizetype at = start;
    while (at < text.size() && isSeparator(text[at]))
        ++at;
    const qsizetype keyStart = at;
    while (at < text.size() && !isSeparator(text[at]) && !isLineEnd(text[at]))
        ++at;
    if (at < text.size() && isLineEnd(text[at]))
        return QByteArray();
    const QByteArray key = text.mid(keyStart, at - keyStart);
    while (at < text.size() && isSeparator(text[at]))
        ++at;
    while (at < text.size() && text[at] == '\r')
        ++at;
    // After CRs, whatever follows shows that they ended the line.
    *valued = at < text.size() && (text[at] != '\0' || text[at - 1] == '\r');
    return key;
}

// The file as it is at each step of the rewrite, held in memory: each step
// writes the bytes that differ from the step before, in one write, and syncs.
class Steps {
public:
    Steps(SaveHandle file, const QByteArray& image) : file_(file), image_(image) {}

    bool write(const QByteArray& next) {
        qsizetype first = 0;
        const qsizetype common = qMin(image_.size(), next.size());
        while (first < common && image_[first] == next[first])
            ++first;
        qsizetype last = next.size();
        if (next.size() <= image_.size()) {
            while (last > first && image_[last - 1] == next[last - 1])
                --last;
        }
        if (first < last) {
            touchedFrom_ = qMin(touchedFrom_, first);
            if (!saveWriteAt(file_, next.constData() + first, last - first, first) ||
                !saveSync(file_))
                return false;
        }
        image_ = next;
        return true;
    }

    // The first byte any write began to change.
    qsizetype touchedFrom() const { return touchedFrom_; }

private:
    SaveHandle file_;
    QByteArray image_;
    qsizetype touchedFrom_ = std::numeric_limits<qsizetype>::max();
};

} // namespace

// Rewrites the file where it stands, so that a reader, a kill or a power cut
// at any instant finds, for every key, its old value or its new one, and
// never a line half old and half new. A file's bytes cannot change for
// readers all at once: a reader that reads while a write runs may see any of
// its bytes old and the others new. So every write changes only lines that
// read as nothing before and after it (whatever part of it a reader sees),
// or only the first byte of lines, which a reader sees old or new: a line
// whose first byte is kDeadMark reads as nothing, and of a key named twice
// the last line counts. With O the old bytes and N the new ones:
// 1. behind O, after a line end, a copy of N whose every line is marked dead
//    is appended (the file still reads as O);
// 2. in one write the copy's lines are brought to life, and O's lines of the
//    keys N gives no value are marked dead: each key reads O's value until
//    its new line lives, then N's, which from then on all keys read;
// 3. O's other lines are marked dead (the copy's later lines count);
// 4. the head, where N goes, is filled with kDeadMark;
// 5. N goes there with its lines marked dead;
// 6. which are brought to life (the copy's same lines still count);
// 7. the copy's lines are marked dead (the head's count now);
// 8. the file is cut to N's size (a failure to cut it is one too).
// Each step is synced before the next, so that a disk never keeps a later
// one without the earlier. Room for the old and the new bytes together is
// reserved first, where the file system can: on a full disk that is what
// fails, before anything changed. Should a write or a sync fail, the old
// bytes are put back from memory, in one write.
IoResult rewriteOpenFile(SaveHandle file, qint64 oldSize, const QByteArray& contents) {
    // A rewrite in place keeps the old bytes in memory to put them back: a
    // file larger than any settings file is refused rather than read whole.
    if (oldSize > kLargestSettingsFile)
        return IoResult::failure(tooLargeReason());
    QByteArray old(qsizetype(oldSize), Qt::Uninitialized);
    if (!saveReadAt(file, old.data(), old.size(), 0))
        return saveFailure(lastSaveError());

    const qsizetype m = contents.size();
    const QList<qsizetype> newStarts = lineStarts(contents);
    QByteArray deadNew = contents;
    for (const qsizetype start : newStarts)
        deadNew[start] = kDeadMark;
    // The keys to which N gives a value: O's lines of the others must read as
    // nothing once N's lines count.
    QSet<QByteArray> newKeys;
    for (const qsizetype start : newStarts) {
        bool valued = false;
        const QByteArray key = lineKey(contents, start, &valued);
        if (valued)
            newKeys.insert(key);
    }

    // The copy starts after a line end, past the head where N and a line end
    // after it will go.
    QByteArray gap;
    if (!old.isEmpty() && old.back() != '\n')
        gap = "\n";
    const qsizetype copyAt = qMax(old.size() + gap.size(), m + 1);
    if (copyAt > old.size() + gap.size())
        gap += QByteArray(copyAt - old.size() - gap.size() - 1, kDeadMark) + '\n';

    if (!saveReserve(file, copyAt + m, oldSize))
        return saveFailure(lastSaveError());
    long error = 0;
    Steps steps(file, old);
    const auto step = [&](const QByteArray& next) {
        if (error == 0 && !steps.write(next))
            error = lastSaveError();
    };

    const QList<qsizetype> oldStarts = lineStarts(old);
    QByteArray next = old + gap + deadNew;
    step(next); // 1
    for (const qsizetype start : newStarts)
        next[copyAt + start] = contents[start];
    for (const qsizetype start : oldStarts) {
        bool valued = false;
        if (!newKeys.contains(lineKey(old, start, &valued)))
            next[start] = kDeadMark;
    }
    step(next); // 2
    for (const qsizetype start : oldStarts)
        next[start] = kDeadMark;
    step(next); // 3
    next.replace(0, copyAt - 1, QByteArray(copyAt - 1, kDeadMark));
    step(next); // 4
    next.replace(0, m, deadNew);
    next[m] = '\n';
    step(next); // 5
    next.replace(0, m, contents);
    step(next); // 6
    next.replace(copyAt, m, deadNew);
    step(next); // 7
    // Not cut, the file reads as new but holds more than the new bytes.
    if (error == 0 && !saveTruncate(file, m))
        error = lastSaveError();
    if (error != 0)
        return saveFailure(error, restore(file, old, steps.touchedFrom())
                                      ? IoResult::Left::OldFile
                                      : IoResult::Left::Damaged);
    // The new bytes are all in place and synced: a failing sync of the cut
    // can take nothing back.
    (void)saveSync(file);
    return {};
}

namespace {

const char kTempPrefix[] = ".velk-save-";
constexpr int kTempLetters = 8;

void removeKilledSaves(const SaveName& folder) {
    const SaveName prefix = saveNameOf(kTempPrefix);
    for (const SaveName& name : namesStartingWith(folder, prefix)) {
        if (name.size() == prefix.size() + kTempLetters)
            removeIfKilledSave(folder + name);
    }
}

} // namespace

long createBeside(const SaveName& target, SaveName& created, SystemHandle& file) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    const SaveName folder = folderOf(target);
    removeKilledSaves(folder);
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Short and hidden: a long ROM name plus a suffix could pass the
        // longest name a folder entry may have.
        QByteArray name = kTempPrefix;
        for (int i = 0; i < kTempLetters; ++i)
            name += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
        created = folder + saveNameOf(name);
        long error = 0;
        const Created made = createSaveFile(created, file, error);
        if (made == Created::Made)
            return 0;
        if (made == Created::Failed)
            return error;
    }
    return nameTakenError();
}

namespace {

// Whether the file holds exactly bytes. A save of the same bytes changes
// nothing a reader could see, and on a network share each sync it would make
// is a round trip. Any doubt (a failed read, a file that changed) answers no,
// and the save goes on as usual. With the caller's held bytes the file is
// not read again: its caller has just read it.
bool holdsAlready(const SaveTarget& target, const QByteArray& bytes, const QByteArray* held) {
    if (target.size >= 0 && target.size != bytes.size())
        return false;
    // The caller's bytes of a file the same size as they are: the file
    // unchanged since, as far as anyone could.
    if (held && target.size >= 0)
        return target.size == held->size() && *held == bytes;
    // One byte more than expected shows a file grown since it was found.
    QByteArray onDisk;
    return readSaveTarget(target, bytes.size() + 1, onDisk) && onDisk == bytes;
}

// The order of every save: links, the kind of file, write protection, the
// same bytes, a new file in the old one's place, the rewrite in place.
IoResult saveBytes(const FilePath& path, const QByteArray& bytes, Links links,
                   const QByteArray* held) {
    SaveTarget target;
    if (IoResult found = findSaveTarget(path, links, target); !found)
        return found;
    if (target.kind == SaveTarget::Kind::Directory)
        return IoResult::fromErrno(EISDIR);
    if (target.kind == SaveTarget::Kind::Other)
        return IoResult::failure(notRegularFileReason());
    const bool exists = target.kind != SaveTarget::Kind::Missing;
    if (exists) {
        if (IoResult writable = writeProtection(target); !writable)
            return writable;
        if (holdsAlready(target, bytes, held))
            return {};
        // A file with further names keeps them, and one with an ACL or
        // extended attributes keeps those: it is rewritten, not replaced.
        if (!mayReplace(target))
            return rewriteInPlace(target, bytes);
    }
    const Replaced replaced = replaceWithNewFile(target, bytes);
    if (replaced.kind == Replace::Done)
        return {};
    if (!exists || replaced.kind == Replace::Failed)
        return saveFailure(replaced.error);
    return rewriteInPlace(target, bytes);
}

} // namespace

IoResult saveFile(const FilePath& path, const QByteArray& contents, Links links,
                  const QByteArray* held) {
    return saveBytes(path, platformText(contents), links, held);
}

IoResult saveFileBytes(const FilePath& path, const QByteArray& bytes) {
    // Newlines are the platform's line ends here already.
    return saveBytes(path, bytes, Links::FollowTrusted, nullptr);
}
