// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>

// A name kept in a field of a line in a text file a person may read (the
// play history, the favourites): backslash, tab and line ends written \\,
// \t, \n and \r, every other byte as it is.
QByteArray escapedInLine(QByteArrayView name);
// The name back; a backslash before any other byte stands for that byte.
QByteArray unescapedFromLine(QByteArrayView text);
