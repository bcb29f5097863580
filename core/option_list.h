// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/io_result.h"

#include <QByteArray>
#include <QList>
#include <QString>

constexpr int kOptionListCapacity = 256; // entries; further lines are ignored
constexpr int kOptionEntryWidth = 32; // an entry keeps what a field of this width holds: 31 bytes

// An option list as read, and how the read went. Each entry is a line's first
// blank-delimited token, keeping the line's newline when no blank follows,
// cut as a field of kOptionEntryWidth keeps it (text_field.h).
struct OptionList {
    QList<QByteArray> entries; // in file order, at most kOptionListCapacity
    IoResult read;
};

// Reads a list file. Fails, with no entries, when the file cannot be opened
// or a read fails part way: a list cut short would offer some choices as if
// they were all.
OptionList readOptionList(const QString& fileName);
