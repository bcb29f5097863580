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
    QList<QByteArray> found = directoryEntries(
        dir,
        [&](QByteArrayView name) {
            if (endsWithIgnoringCase(name, ".jag")) {
                ++scan.jagCount;
                return true;
            }
            return includeZip && endsWithIgnoringCase(name, ".zip");
        },
        cancelled, &scan.failure);
    if (cancelled && cancelled->load(std::memory_order_relaxed))
        return scan;
    if (!scan.failure.isEmpty()) {
        // A folder that cannot be listed is not an empty one: say why.
        scan.status = romFolderNotListedMessage(
            QDir::toNativeSeparators(QDir(settingsPathText(dir)).absolutePath()), scan.failure);
        return scan;
    }
    scan.total = int(found.size());
    scan.status = romScanStatus(scan.total);

    // The sort keys share one buffer instead of one allocation per name, so a
    // large library's scan holds little more than its names. Each entry
    // carries its key's first sixteen bytes as two numbers: most comparisons
    // end there without touching the buffer.
    struct SortEntry {
        quint64 head[2]; // big-endian, so numbers order as the bytes do; zero-padded
        quint32 offset;
        quint32 size;
        int index; // into found
    };
    qsizetype nameBytes = 0;
    for (const QByteArray& name : found)
        nameBytes += name.size();
    QByteArray keys;
    keys.reserve(nameBytes);
    std::vector<SortEntry> entries;
    entries.reserve(found.size());
    for (int i = 0; i < int(found.size()); ++i) {
        const qsizetype offset = keys.size();
        appendNameSortKey(keys, found[i]);
        const qsizetype size = keys.size() - offset;
        uchar head[16] = {};
        std::memcpy(head, keys.constData() + offset, size_t(qMin<qsizetype>(size, 16)));
        entries.push_back({{qFromBigEndian<quint64>(head), qFromBigEndian<quint64>(head + 8)},
                           quint32(offset),
                           quint32(size),
                           i});
    }
    const auto keyOf = [&keys](const SortEntry& e) {
        return QByteArrayView(keys.constData() + e.offset, e.size);
    };
    std::sort(entries.begin(), entries.end(), [&](const SortEntry& x, const SortEntry& y) {
        if (x.head[0] != y.head[0])
            return x.head[0] < y.head[0];
        if (x.head[1] != y.head[1])
            return x.head[1] < y.head[1];
        if (const int byKey = keyOf(x).compare(keyOf(y)))
            return byKey < 0;
        return found[x.index] < found[y.index];
    });

    scan.names.reserve(found.size());
    for (const SortEntry& e : entries)
        scan.names.append(std::move(found[e.index]));
    return scan;
}
