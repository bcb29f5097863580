// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/rom_scan.h"

#include "core/file_name.h"
#include "platform_expect.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Names = QList<QByteArray>;

// Each row of scan_data() is built as real files in a directory of its own, since the result
// depends on what the file system lists.
class RomScanTest : public QObject {
    Q_OBJECT

private slots:
    void scan_data();
    void scan();
    void missingDirectory();
    void trailingSeparator();
};

namespace {

// Entries ending in "/" are made as directories, the others as empty files.
void populate(const QString& dir, const Names& entries) {
    // Entries are made in the order given, so a directory must come before the files inside it:
    // opening a file does not create its folder.
    for (const QByteArray& entry : entries) {
        const QString path = dir + QLatin1Char('/') + fileNameText(entry);
        if (entry.endsWith('/')) {
            QVERIFY(QDir().mkpath(path));
        } else {
            QFile file(path);
            // A failure here returns from populate() alone, which is why scan() asks
            // currentTestFailed() afterwards.
            QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
        }
    }
}

// Whether two of the entries differ only in letter case.
bool caseTwins(const Names& entries) {
    QStringList folded;
    for (const QByteArray& entry : entries)
        folded << fileNameText(entry).toCaseFolded();
    // Twins fold to the same text, so "a.jag" and "A.jag" leave one string for two entries and the
    // sizes differ.
    folded.removeDuplicates();
    return folded.size() != entries.size();
}

} // namespace

void RomScanTest::scan_data() {
    QTest::addColumn<Names>("entries");
    QTest::addColumn<bool>("includeZip");
    QTest::addColumn<Names>("expected");
    QTest::addColumn<int>("jagCount");
    QTest::addColumn<QString>("status");

    // The order is neither sorted nor grouped by type, and notes.txt must stay out of both scans
    // that use this list.
    const Names mixed{"echo.jag", "Beta.zip", "alpha.jag", "delta.zip", "Charlie.jag", "notes.txt"};
    QTest::newRow("jag and zip interleaved")
        << mixed << true << Names{"alpha.jag", "Beta.zip", "Charlie.jag", "delta.zip", "echo.jag"}
        << 3 << "Found 5 ROMS";
    QTest::newRow("zip left out") << mixed << false << Names{"alpha.jag", "Charlie.jag", "echo.jag"}
                                  << 3 << "Found 3 ROMS";
    QTest::newRow("only zip, asked")
        << Names{"b.zip", "a.zip"} << true << Names{"a.zip", "b.zip"} << 0 << "Found 2 ROMS";
    // With the zips left out nothing is found, and the status is empty rather than "Found 0 ROMS".
    QTest::newRow("only zip, not asked") << Names{"b.zip", "a.zip"} << false << Names{} << 0 << "";
    // The extension counts in any letter case but must end the name, dot included: "f.jagx",
    // "g.jag.bak" and "hjag" fall out. A bare ".jag" stays in, though Unix treats it as hidden.
    // Five jags and one zip make six.
    QTest::newRow("extension case variants")
        << Names{"d.jAg", "a.jag", "c.Jag", "B.JAG", "e.ZiP", "f.jagx", "g.jag.bak", "hjag", ".jag"}
        << true << Names{".jag", "a.jag", "B.JAG", "c.Jag", "d.jAg", "e.ZiP"} << 5
        << "Found 6 ROMS";
    QTest::newRow("same base name as jag and zip")
        << Names{"game.zip", "game.jag"} << true << Names{"game.jag", "game.zip"} << 1
        << "Found 2 ROMS";
    // Letter case is ignored at first, which puts "A.jag" next to "a.jag"; their bytes then
    // decide, capitals first. "AB.jag" follows both because the dot sorts before "b".
    QTest::newRow("names differing only in case sit together")
        << Names{"b.jag", "a.jag", "A.jag", "AB.jag"} << false
        << Names{"A.jag", "a.jag", "AB.jag", "b.jag"} << 4 << "Found 4 ROMS";
    // A sub-directory named like an image is listed; what lies inside it is not.
    QTest::newRow("sub-directory named like an image")
        << Names{"folder.jag/", "folder.jag/inner.jag", "other/", "other/deep.jag", "z.jag"}
        << false << Names{"folder.jag", "z.jag"} << 2 << "Found 2 ROMS";
    // Accented letters sort with their plain ones: by bytes alone both accented names would come
    // after "zebra.jag".
    QTest::newRow("blanks and non-ASCII")
        << Names{"zebra.jag", "Space Game (Europe).jag", "\xc3\x89t\xc3\xa9.jag",
                 "\xc3\xa4rger.jag", "alpha.jag"}
        << false
        << Names{"alpha.jag", "\xc3\xa4rger.jag", "\xc3\x89t\xc3\xa9.jag",
                 "Space Game (Europe).jag", "zebra.jag"}
        << 5 << "Found 5 ROMS";
    // On Windows a name outside the ANSI code page comes back whole.
    QTest::newRow("outside the ANSI code page")
        << Names{"\xe6\x97\xa5\xe6\x9c\xac.jag", "b.jag"} << false
        << Names{"b.jag", "\xe6\x97\xa5\xe6\x9c\xac.jag"} << 2 << "Found 2 ROMS";
    // Keys alike in their first eight bytes are told apart by the rest, then by the bytes.
    QTest::newRow("long common beginnings")
        << Names{"Spiel \xc3\xbc"
                 "ber.jag",
                 "spiel ubEr.jag", "Spiel uber.jag", "Spiel u.jag"}
        << false
        << Names{"Spiel u.jag", "Spiel uber.jag", "spiel ubEr.jag",
                 "Spiel \xc3\xbc"
                 "ber.jag"}
        << 4 << "Found 4 ROMS";
    // The names agree for 22 characters if case is ignored. The "a" names then precede "B",
    // although the byte of "B" is the smaller, and the two "a" names are parted by their bytes.
    QTest::newRow("alike past sixteen bytes")
        << Names{"Long Common Beginning B.jag", "long common beginning a.jag",
                 "LONG COMMON BEGINNING A.jag"}
        << false
        << Names{"LONG COMMON BEGINNING A.jag", "long common beginning a.jag",
                 "Long Common Beginning B.jag"}
        << 3 << "Found 3 ROMS";
    QTest::newRow("empty directory") << Names{} << true << Names{} << 0 << "";
}

void RomScanTest::scan() {
    QFETCH(Names, entries);
    QFETCH(bool, includeZip);
    QFETCH(Names, expected);
    QFETCH(int, jagCount);
    QFETCH(QString, status);

    // On such a file system the second twin would open the first one's file, and the scan would
    // find fewer names than expected. Only this row is skipped.
    if (caseTwins(entries) && !namesMayDifferOnlyInCase())
        QSKIP("This file system cannot hold names that differ only in letter case.");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    populate(dir.path(), entries);
    // Without this the scan would run over a half-filled directory and report a second, misleading
    // failure.
    if (QTest::currentTestFailed())
        return;

    const RomScan scan = scanRomDirectory(QFile::encodeName(dir.path()), includeZip);
    QCOMPARE(scan.names.toList(), expected);
    QCOMPARE(scan.jagCount, jagCount);
    // The total covers jags and zips together, while jagCount leaves the zips out.
    QCOMPARE(scan.total, int(expected.size()));
    QCOMPARE(scan.status, status);
}

// A folder that cannot be listed is not an empty one: the status says why.
void RomScanTest::missingDirectory() {
    QTemporaryDir dir;
    // The parent is a fresh temporary directory, so "absent" is sure not to exist.
    const RomScan scan = scanRomDirectory(QFile::encodeName(dir.filePath("absent")), true);
    QVERIFY(scan.names.isEmpty());
    QCOMPARE(scan.total, 0);
    // The path is shown with the platform's separators, and the reason's wording differs between
    // platforms, so both are worked out here rather than spelt out.
    QCOMPARE(scan.status,
             QStringLiteral("Cannot list '%1': %2")
                 .arg(QDir::toNativeSeparators(dir.filePath("absent")), missingFolderReason()));
    // The reason is also given by itself, apart from the status text.
    QVERIFY(!scan.reason.isEmpty());
}

void RomScanTest::trailingSeparator() {
    QTemporaryDir dir;
    populate(dir.path(), {"one.jag"});
    // QTemporaryDir gives its path without a final separator, so one is added; the folder must
    // list the same with it.
    const RomScan scan = scanRomDirectory(QFile::encodeName(dir.path() + "/"), false);
    QCOMPARE(scan.names.toList(), Names{"one.jag"});
}

QTEST_GUILESS_MAIN(RomScanTest)
#include "rom_scan_test.moc"
