// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the stand-in emulator vx shows a user about its start.

#include "tools/vx/start_report.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Checks the start report in two runs, one with a vx.ini in a temporary directory and one without.
// Each run first compares the fields gatherStartReport fills in, then the lines startReportText
// makes of them.
class VxReportTest : public QObject {
    Q_OBJECT

private slots:
    void showsEachArgumentTheDirectoryAndTheIni_data();
    void showsEachArgumentTheDirectoryAndTheIni();
};

void VxReportTest::showsEachArgumentTheDirectoryAndTheIni_data() {
    QTest::addColumn<QByteArray>("ini"); // empty: no vx.ini
    QTest::newRow("with vx.ini") << QByteArray("ROMpath\t\t\t/roms\nsound\t\t\t1\n");
    QTest::newRow("without vx.ini") << QByteArray();
}

void VxReportTest::showsEachArgumentTheDirectoryAndTheIni() {
    QFETCH(QByteArray, ini);
    QTemporaryDir dir;
    if (!ini.isEmpty()) {
        // The file closes at the end of this block, so its bytes are on disk before the report is
        // gathered.
        QFile file(dir.filePath("vx.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ini);
    }
    // The blank in the first name would show up an argument that gets split.
    const QStringList arguments{"Asteroid Miner.jag", "-sound", "-fullscreen"};

    const StartReport report = gatherStartReport(arguments, dir.path());
    QCOMPARE(report.arguments, arguments);
    QCOMPARE(report.iniFound, !ini.isEmpty());
    QCOMPARE(report.ini, ini);

    const QStringList lines = startReportText(report).split('\n');
    // Each argument whole on a line of its own, blanks kept, in order.
    const qsizetype first = lines.indexOf("  [Asteroid Miner.jag]");
    // indexOf gives -1 when the line is absent; above 0 also means that some line comes before the
    // arguments.
    QVERIFY(first > 0);
    QCOMPARE(lines.mid(first, 3),
             QStringList({"  [Asteroid Miner.jag]", "  [-sound]", "  [-fullscreen]"}));
    QVERIFY(lines.contains("  " + QDir::toNativeSeparators(dir.path())));
    const QString iniPath = QDir::toNativeSeparators(dir.filePath("vx.ini"));
    if (ini.isEmpty()) {
        QVERIFY(lines.contains("  " + iniPath + " was not found."));
    } else {
        // For this row's ini the count is 26: 16 bytes in the ROMpath line and 10 in the sound
        // line, newlines included.
        QVERIFY(lines.contains(QString("  %1 (%2 bytes)").arg(iniPath).arg(ini.size())));
        QVERIFY(lines.contains("ROMpath\t\t\t/roms"));
    }
}

QTEST_MAIN(VxReportTest)
#include "vx_report_test.moc"
