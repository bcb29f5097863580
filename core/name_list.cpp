// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/name_list.h"

#include "core/ascii_case.h"
#include "core/text_fold.h"

#include <cstring>

// Builds a list whose bytes lie in the order the names were added, while rows_ alone decides which
// name a row shows. Inserting and reordering move only numbers in rows_, so the ends and the
// folded forms stay valid.
void NameList::reserve(qsizetype names, qsizetype bytes) {
    bytes_.reserve(bytes_.size() + bytes);
    ends_.reserve(ends_.size() + names);
    rows_.reserve(rows_.size() + names);
}

void NameList::append(QByteArrayView name) {
    if (!isAscii(name)) {
        folds_.append(foldNameForMatching(name));
        foldEnds_.append(quint32(folds_.size()));
        foldedNames_.append(quint32(ends_.size()));
    }
    // ends_ has not grown yet, so its size is the new name's number, here as in foldedNames_
    // above.
    rows_.append(quint32(ends_.size()));
    bytes_.append(name);
    ends_.append(quint32(bytes_.size()));
}

void NameList::insert(int row, QByteArrayView name) {
    append(name);
    if (row < size() - 1) {
        const quint32 added = rows_.takeLast();
        rows_.insert(row, added);
    }
}

// With rows_ {2, 0, 1}, order {1, 2, 0} gives {0, 1, 2}. The old rows_ must stay untouched until
// every entry is translated.
void NameList::reorder(QList<quint32> order) {
    for (quint32& row : order)
        row = rows_[row];
    rows_ = std::move(order);
}

void NameList::squeeze() {
    bytes_.squeeze();
    ends_.squeeze();
    rows_.squeeze();
    folds_.squeeze();
    foldEnds_.squeeze();
    foldedNames_.squeeze();
}

int NameList::indexOf(QByteArrayView name) const {
    for (int row = 0; row < size(); ++row) {
        const QByteArrayView held = at(row);
        // An empty view may hold a null pointer, which memcmp must not be given, so equal sizes
        // settle that case.
        if (held.size() == name.size() &&
            (name.isEmpty() || std::memcmp(held.data(), name.data(), size_t(name.size())) == 0))
            return row;
    }
    return -1;
}

QList<QByteArray> NameList::toList() const {
    QList<QByteArray> names;
    names.reserve(size());
    for (int row = 0; row < size(); ++row)
        names.append(at(row).toByteArray());
    return names;
}

NameList NameList::fromList(const QList<QByteArray>& names) {
    NameList list;
    qsizetype bytes = 0;
    for (const QByteArray& name : names)
        bytes += name.size();
    list.reserve(names.size(), bytes);
    for (const QByteArray& name : names)
        list.append(name);
    return list;
}
