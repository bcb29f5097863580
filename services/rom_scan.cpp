#include "services/rom_scan.h"

#include "core/name_order.h"
#include "services/directory_entries.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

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

QString romScanStatus(int count) {
    return count > 0 ? QStringLiteral("Found %1 ROMS").arg(count) : QString();
}

RomScan scanRomDirectory(const QByteArray& romDir, bool includeZip) {
    // One pass gathers both patterns; the .jag matches are counted apart so
    // the caller can show the intermediate status as well.
    RomScan scan;
    const QByteArray dir = romDir.isEmpty() ? QByteArray("/") : romDir;
    QList<QByteArray> found = directoryEntries(dir, [&](QByteArrayView name) {
        if (endsWithIgnoringCase(name, ".jag")) {
            ++scan.jagCount;
            return true;
        }
        return includeZip && endsWithIgnoringCase(name, ".zip");
    });
    scan.total = int(found.size());
    scan.status = romScanStatus(scan.total);

    // The sort keys share one buffer instead of one allocation per name, so a
    // large library's scan holds little more than its names.
    struct KeySpan {
        qsizetype offset;
        qsizetype size;
    };
    qsizetype nameBytes = 0;
    for (const QByteArray& name : found)
        nameBytes += name.size();
    QByteArray keys;
    keys.reserve(nameBytes);
    std::vector<KeySpan> spans;
    spans.reserve(found.size());
    for (const QByteArray& name : found) {
        const QByteArray key = nameSortKey(name);
        spans.push_back({keys.size(), key.size()});
        keys.append(key);
    }
    const auto keyOf = [&](int i) {
        return QByteArrayView(keys.constData() + spans[i].offset, spans[i].size);
    };
    std::vector<int> order(found.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int x, int y) {
        if (const int byKey = keyOf(x).compare(keyOf(y)))
            return byKey < 0;
        return found[x] < found[y];
    });

    scan.names.reserve(found.size());
    for (int i : order)
        scan.names.append(std::move(found[i]));
    return scan;
}
