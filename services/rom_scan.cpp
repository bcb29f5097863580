// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/rom_scan.h"

#include "core/ascii_case.h"
#include "core/file_name.h"
#include "core/name_order.h"
#include "services/directory_entries.h"
#include "services/messages.h"

#include <QDir>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

bool endsWithIgnoringCase(QByteArrayView name, QByteArrayView suffix) {
    if (name.size() < suffix.size())
        return false;
    const char* tail = name.data() + (name.size() - suffix.size());
    for (qsizetype i = 0; i < suffix.size(); ++i) {
        if (asciiLower(tail[i]) != suffix[i])
            return false;
    }
    return true;
}

} // namespace

bool isRomImageName(QByteArrayView name, bool includeZip) {
    return endsWithIgnoringCase(name, ".jag") || (includeZip && endsWithIgnoringCase(name, ".zip"));
}

RomScan scanRomDirectory(const QByteArray& romDir, bool includeZip,
                         const std::atomic<bool>* cancelled) {
    // One pass gathers both patterns; the .jag matches are counted apart so
    // the caller can show the intermediate status as well.
    RomScan scan;
    const QByteArray dir = romDir.isEmpty() ? QByteArray("/") : romDir;
    DirectoryListing listing = directoryEntries(
        dir,
        [&](QByteArrayView name) {
            if (endsWithIgnoringCase(name, ".jag")) {
                ++scan.jagCount;
                return true;
            }
            return includeZip && endsWithIgnoringCase(name, ".zip");
        },
        cancelled);
    if (!listing.ok())
        scan.fail(Done::No, listing.reason);
    if (cancelled && cancelled->load(std::memory_order_relaxed))
        return scan;
    if (!scan.ok()) {
        // A folder that cannot be listed is not an empty one: say why.
        scan.status = romFolderNotListedMessage(
            QDir::toNativeSeparators(QDir(settingsPathText(dir)).absolutePath()), scan.reason);
        return scan;
    }
    NameList& found = listing.names;
    scan.total = found.size();
    scan.status = romScanStatus(scan.total);

    // Sorted by the first twelve bytes of each name's sort key, carried as
    // two numbers beside its row (16 bytes a name, freed after the sort):
    // most comparisons end there, and the rest compare the names themselves.
    // The names' bytes never move; the list only learns its rows' order.
    struct SortEntry {
        quint64 head; // big-endian, so numbers order as the bytes do; zero-padded
        quint32 tail;
        quint32 row;
    };
    QList<quint32> order;
    {
        std::vector<SortEntry> entries;
        entries.reserve(size_t(found.size()));
        QByteArray key;
        for (int row = 0; row < found.size(); ++row) {
            key.resize(0);
            appendNameSortKey(key, found.at(row));
            uchar head[12] = {};
            std::memcpy(head, key.constData(), size_t(qMin<qsizetype>(key.size(), 12)));
            entries.push_back(
                {qFromBigEndian<quint64>(head), qFromBigEndian<quint32>(head + 8), quint32(row)});
        }
        std::sort(entries.begin(), entries.end(), [&found](const SortEntry& x, const SortEntry& y) {
            if (x.head != y.head)
                return x.head < y.head;
            if (x.tail != y.tail)
                return x.tail < y.tail;
            return compareNames(found.at(int(x.row)), found.at(int(y.row))) < 0;
        });
        order.reserve(qsizetype(entries.size()));
        for (const SortEntry& e : entries)
            order.append(e.row);
    }
    found.reorder(std::move(order));
    found.squeeze();
    scan.names = std::move(found);
    return scan;
}

void visitRomDirectory(const QByteArray& romDir, bool includeZip,
                       const std::function<void(QByteArrayView name)>& visit) {
    directoryEntries(romDir.isEmpty() ? QByteArray("/") : romDir, [&](QByteArrayView name) {
        if (isRomImageName(name, includeZip))
            visit(name);
        return false;
    });
}
