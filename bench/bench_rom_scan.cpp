// Times the ROM scan on a directory of 100,000 entries, about 60% of them
// images, against `find DIR -maxdepth 1 -iname '*.jag' | sort -f` on the same
// directory in the same run, and prints both times and their ratio. Exits 1
// when the scan is not the faster of the two.
//
//   bench_rom_scan [DIR]   DIR is filled when it holds no entries yet; a
//                          temporary directory is used when none is given.

#include "services/rom_scan.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kEntries = 100000;
constexpr int kRuns = 5;

// 60% .jag in mixed case, 15% .zip, the rest other files.
const char* suffixFor(int i) {
    static const char* const suffixes[20] = {
        ".jag", ".JAG", ".Jag", ".jag", ".jag", ".jag", ".jag", ".jag", ".jag",     ".jag",
        ".jag", ".jAG", ".zip", ".ZIP", ".zip", ".txt", ".sav", ".png", ".jag.bak", ".nfo"};
    return suffixes[i % 20];
}

bool populate(const QString& dir) {
    for (int i = 0; i < kEntries; ++i) {
        // Scrambled stems so the listing is not already in order.
        const unsigned stem = unsigned(i) * 2654435761u;
        QFile file(QStringLiteral("%1/Game %2 %3%4")
                       .arg(dir)
                       .arg(stem, 8, 16, QLatin1Char('0'))
                       .arg(i)
                       .arg(QLatin1String(suffixFor(i))));
        if (!file.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir temp;
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path();
    QDir().mkpath(dir);
    if (QDir(dir).isEmpty()) {
        std::printf("filling %s with %d entries...\n", qPrintable(dir), kEntries);
        if (!populate(dir)) {
            std::fprintf(stderr, "cannot create the entries\n");
            return 2;
        }
    }

    const QByteArray encoded = QFile::encodeName(dir);
    const QString pipeline =
        QStringLiteral("find '%1' -maxdepth 1 -iname '*.jag' | sort -f > /dev/null").arg(dir);

    std::vector<double> scanMs, pipeMs;
    int found = 0;
    for (int run = 0; run <= kRuns; ++run) {
        QElapsedTimer t;
        t.start();
        found = scanRomDirectory(encoded, false).total;
        const double scan = t.nsecsElapsed() / 1e6;

        t.restart();
        const int rc = QProcess::execute(QStringLiteral("/bin/sh"), {"-c", pipeline});
        const double pipe = t.nsecsElapsed() / 1e6;
        if (rc != 0) {
            std::fprintf(stderr, "the find | sort pipeline failed\n");
            return 2;
        }
        if (run > 0) { // the first run only warms the caches
            scanMs.push_back(scan);
            pipeMs.push_back(pipe);
        }
    }

    const double scan = median(scanMs);
    const double pipe = median(pipeMs);
    std::printf("entries %d, .jag matches %d, median of %d runs\n", kEntries, found, kRuns);
    std::printf("scanRomDirectory       %8.1f ms\n", scan);
    std::printf("find | sort -f         %8.1f ms\n", pipe);
    std::printf("ratio scan / pipeline  %8.2f\n", scan / pipe);
    return scan < pipe ? 0 : 1;
}
