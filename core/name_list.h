// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <memory>

// A list of names (exact bytes) held in one buffer: every name's bytes one
// after another, and two arrays of 32-bit numbers, where each name ends and
// which name each row shows. A million names take three allocations, not a
// million, so the list is built, handed over (a move) and dropped at the cost
// of a few blocks, whatever its length. Rows can be put in any order without
// moving a name's bytes. Up to 4 GiB of names.
//
// Matched by words (core/word_match.h), names are folded by letter case and
// accents. An ASCII name folds to its lower case, which a search finds in the
// name itself; a name beyond ASCII keeps its folded form beside it, made as
// it is added (on the thread that builds the list), so that no list is folded
// as a whole, and most hold no second copy of their names.
class NameList {
public:
    NameList() = default;

    int size() const { return int(rows_.size()); }
    bool isEmpty() const { return rows_.isEmpty(); }
    // The name at row, valid until the list changes.
    QByteArrayView at(int row) const {
        const quint32 name = rows_[row];
        const quint32 start = name ? ends_[name - 1] : 0;
        return QByteArrayView(bytes_.constData() + start, qsizetype(ends_[name] - start));
    }

    // Room for names more names of bytes bytes in all.
    void reserve(qsizetype names, qsizetype bytes);
    void append(QByteArrayView name);
    void insert(int row, QByteArrayView name);
    // Shows the rows in the order given: order[r] is the row now at r.
    // order must hold each row once.
    void reorder(QList<quint32> order);
    // Gives back room reserved beyond what the names take.
    void squeeze();
    int indexOf(QByteArrayView name) const; // the first row holding name, or -1

    QList<QByteArray> toList() const;
    static NameList fromList(const QList<QByteArray>& names);

    // How the names lie below the rows, for a search through all of them at
    // once: stored name k is bytes()[end(k - 1), end(k)) (from 0 for the
    // first), and row r shows stored name storedAt(r).
    QByteArrayView bytes() const { return bytes_; }
    const QList<quint32>& ends() const { return ends_; }
    quint32 storedAt(int row) const { return rows_[row]; }
    // The stored names whose folded form is not their ASCII lower case,
    // ascending, and at the same place in foldEnds() where each one's form
    // ends in folds().
    const QList<quint32>& foldedNames() const { return foldedNames_; }
    QByteArrayView folds() const { return folds_; }
    const QList<quint32>& foldEnds() const { return foldEnds_; }

private:
    QByteArray bytes_;
    QList<quint32> ends_; // where each stored name ends (the next one starts there)
    QList<quint32> rows_; // row -> stored name
    QByteArray folds_;    // the folded forms of foldedNames_, one after another
    QList<quint32> foldEnds_;
    QList<quint32> foldedNames_;
};
