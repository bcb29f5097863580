// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

// Text folded for matching, as UTF-8: case folded, accents and other
// combining marks dropped (after compatibility decomposition, so "ﬁ" is "fi"
// and "Ｚ" is "z"). The ROM list's names keep this form beside them
// (name_list.h) and a person's words are matched against it (word_match.h).
QByteArray foldForMatching(QStringView text);
// A name in the file system's bytes, folded the same way.
QByteArray foldNameForMatching(QByteArrayView name);
