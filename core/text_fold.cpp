// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/text_fold.h"

#include "core/ascii_case.h"
#include "core/file_name.h"

#include <QHash>
#include <QMutex>
#include <QString>

namespace {

void appendAsciiLower(QByteArray& out, QByteArrayView bytes) {
    const qsizetype at = out.size();
    out.resize(at + bytes.size());
    char* to = out.data() + at;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        to[i] = asciiLower(bytes[i]);
}

void appendFolded(QByteArray& out, QStringView text) {
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    QString kept;
    kept.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (!c.isMark())
            kept.append(c);
    }
    out.append(kept.toCaseFolded().toUtf8());
}

// One character folded, as UTF-8; folding goes character by character, so
// each is worked out once and then looked up. Names are folded on the scan's
// threads and the window's at once, so one table serves all under a lock.
// Not thread_local: with mingw-w64 a thread-local object with a destructor is
// destroyed after its thread's storage is freed, corrupting the heap each
// time a scan's thread ends. Never destroyed, so that a scan still running as
// the program ends finds it.
QByteArray foldedCharacter(char32_t c) {
    struct Table {
        QMutex lock;
        QHash<char32_t, QByteArray> folded;
    };
    static Table* const table = new Table;
    const QMutexLocker locked(&table->lock);
    auto at = table->folded.constFind(c);
    if (at != table->folded.constEnd())
        return *at;
    QByteArray out;
    appendFolded(out, QString::fromUcs4(&c, 1));
    table->folded.insert(c, out);
    return out;
}

// The character a UTF-8 sequence of two to four bytes at text[i] encodes, and
// its length; a length of 0 where the bytes are no such sequence.
char32_t decodeUtf8(QByteArrayView text, qsizetype i, int& length) {
    const uchar lead = uchar(text[i]);
    length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 0;
    if (length == 0 || lead > 0xf4 || i + length > text.size()) {
        length = 0;
        return 0;
    }
    char32_t c = lead & (0x7f >> length);
    for (int k = 1; k < length; ++k) {
        const uchar next = uchar(text[i + k]);
        if ((next & 0xc0) != 0x80) {
            length = 0;
            return 0;
        }
        c = (c << 6) | (next & 0x3f);
    }
    // Overlong forms, surrogates and beyond the last code point are no characters.
    static const char32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < least[length] || (c >= 0xd800 && c <= 0xdfff) || c > 0x10ffff) {
        length = 0;
        return 0;
    }
    return c;
}

// Most names are ASCII, and most of the rest valid UTF-8: those are folded
// byte by byte and character by character, without a round trip through
// UTF-16. Other bytes are folded by what the name shows.
void appendFoldedName(QByteArray& out, QByteArrayView name) {
    const qsizetype start = out.size();
    for (qsizetype i = 0; i < name.size();) {
        qsizetype ascii = i;
        while (ascii < name.size() && uchar(name[ascii]) < 0x80)
            ++ascii;
        if (ascii > i) {
            appendAsciiLower(out, name.sliced(i, ascii - i));
            i = ascii;
            continue;
        }
        int length = 0;
        const char32_t c = decodeUtf8(name, i, length);
        if (length == 0) {
            out.truncate(start);
            appendFolded(out, fileNameText(name));
            return;
        }
        out.append(foldedCharacter(c));
        i += length;
    }
}

} // namespace

QByteArray foldForMatching(QStringView text) {
    QByteArray out;
    const QByteArray utf8 = text.toUtf8();
    if (isAscii(utf8))
        appendAsciiLower(out, utf8);
    else
        appendFolded(out, text);
    return out;
}

QByteArray foldNameForMatching(QByteArrayView name) {
    QByteArray out;
    appendFoldedName(out, name);
    return out;
}
