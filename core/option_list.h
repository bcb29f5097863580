#pragma once

#include "core/io_result.h"

#include <QByteArray>
#include <QString>

constexpr int kOptionListCapacity = 256; // entries; further lines are ignored
constexpr int kOptionEntryWidth = 32;    // 31 bytes and the terminating zero

// The scratch table that every option list read fills from entry 0 on.
struct OptionListTable {
    char entries[kOptionListCapacity][kOptionEntryWidth] = {};

    QByteArray entry(int index) const;
};

// Reads a list file into the table, one entry per line (the line's first
// blank-delimited token, keeping the line's newline when no blank follows).
// count receives the number of entries. Fails, with count 0 and the table
// empty, when the file cannot be opened or a read fails part way: a list cut
// short would offer some choices as if they were all.
IoResult readOptionList(OptionListTable& table, const QString& fileName, int& count);
