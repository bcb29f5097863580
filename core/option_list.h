#pragma once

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
// count receives the number of entries. Returns 1 when the file was opened,
// 0 when it could not be (count 0).
int readOptionList(OptionListTable& table, const QString& fileName, int& count);
