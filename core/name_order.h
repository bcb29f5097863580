// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The launcher's alphabetical order of names (file-system bytes): letter case
// ignored, accented letters beside their base letter, and names equal that way
// ordered by their bytes. The ROM scan sorts by it and the sorted list box
// places items by it, so both always agree.

// A key whose plain byte order is the order of the names; for sorting many
// names, each key computed once.
QByteArray nameSortKey(QByteArrayView name);
// The same key appended to out, for many keys kept in one buffer.
void appendNameSortKey(QByteArray& out, QByteArrayView name);

// Negative, 0 or positive like strcmp, 0 only for identical names.
int compareNames(QByteArrayView a, QByteArrayView b);
