// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/name_order.h"

#include "core/ascii_case.h"
#include "core/file_name.h"

#include <QString>

namespace {

int sign(int n) {
    return n < 0 ? -1 : (n > 0 ? 1 : 0);
}

// ASCII names, the common case, compared folded without building keys.
int compareAsciiIgnoringCase(QByteArrayView a, QByteArrayView b) {
    const qsizetype n = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(asciiLower(a[i]));
        const auto cb = static_cast<unsigned char>(asciiLower(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

// The name folded to lower case with accents set aside, then (after a NUL,
// which no name holds) the folded name with its accents, so that "Ärger"
// sorts beside "arger" and not after "z". An ASCII name's key is its lowered
// bytes alone: both halves would be equal, and dropping the second keeps the
// order because a non-ASCII name's second half is greater than its first.
void appendNameSortKey(QByteArray& out, QByteArrayView name) {
    if (isAscii(name)) {
        const qsizetype start = out.size();
        out.resize(start + name.size());
        char* key = out.data() + start;
        for (qsizetype i = 0; i < name.size(); ++i)
            key[i] = asciiLower(name[i]);
        return;
    }
    const QString folded = fileNameText(name).toCaseFolded();
    QString base = folded.normalized(QString::NormalizationForm_D);
    base.removeIf([](QChar c) {
        const QChar::Category cat = c.category();
        return cat == QChar::Mark_NonSpacing || cat == QChar::Mark_SpacingCombining ||
               cat == QChar::Mark_Enclosing;
    });
    out += base.toUtf8() + '\0' + folded.toUtf8();
}

QByteArray nameSortKey(QByteArrayView name) {
    QByteArray key;
    appendNameSortKey(key, name);
    return key;
}

int compareNames(QByteArrayView a, QByteArrayView b) {
    const int byKey = isAscii(a) && isAscii(b) ? compareAsciiIgnoringCase(a, b)
                                               : sign(nameSortKey(a).compare(nameSortKey(b)));
    return byKey != 0 ? byKey : sign(a.compare(b));
}
