#include "services/rom_scan.h"

#include "services/directory_entries.h"

#include <QFile>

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

bool isAscii(QByteArrayView name) {
    for (char c : name) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// A key whose byte order is the list's order: the name folded to lower case
// with accents set aside, then (after a NUL, which no name holds) the folded
// name with its accents, so that "Ärger" sorts beside "arger" and not after
// "z". ASCII names, the common case, are their own lowered bytes: both halves
// would be equal, and dropping the second keeps the order the same because a
// non-ASCII name's second half is greater than its first.
QByteArray sortKey(QByteArrayView name) {
    if (isAscii(name)) {
        QByteArray key(name.data(), name.size());
        for (char& c : key)
            c = asciiLower(c);
        return key;
    }
    const QString folded = QFile::decodeName(name.toByteArray()).toCaseFolded();
    QString base = folded.normalized(QString::NormalizationForm_D);
    base.removeIf([](QChar c) {
        const QChar::Category cat = c.category();
        return cat == QChar::Mark_NonSpacing || cat == QChar::Mark_SpacingCombining ||
               cat == QChar::Mark_Enclosing;
    });
    return base.toUtf8() + '\0' + folded.toUtf8();
}

} // namespace

int compareRomNames(QByteArrayView a, QByteArrayView b) {
    if (const int byKey = sortKey(a).compare(sortKey(b)))
        return byKey < 0 ? -1 : 1;
    const int byBytes = a.compare(b);
    return byBytes < 0 ? -1 : (byBytes > 0 ? 1 : 0);
}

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

    std::vector<QByteArray> keys;
    keys.reserve(found.size());
    for (const QByteArray& name : found)
        keys.push_back(sortKey(name));
    std::vector<int> order(found.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int x, int y) {
        if (const int byKey = keys[x].compare(keys[y]))
            return byKey < 0;
        return found[x] < found[y];
    });

    scan.names.reserve(found.size());
    for (int i : order)
        scan.names.append(std::move(found[i]));
    return scan;
}
