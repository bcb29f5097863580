// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/emulator_ini.h"
#include "core/stored_value.h"
#include "core/text_line_reader.h"

#include "core_test_files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using FieldValues = QMap<QByteArray, QByteArray>;

// Reading the configuration file over the settings already held.
class EmulatorIniReadTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and before each data row, so every case starts
    // with an empty directory and a fresh baseline.
    void init();
    void overlay_data();
    void overlay();
    void unreadablePath_data();
    void unreadablePath();
    void hugeLineKeepsOnlyItsStart();
    void valueCutByItsLastByte_data();
    void valueCutByItsLastByte();

private:
    // The checks inside return from this helper only: a mismatch marks the test as failed, but the
    // caller carries on with its next statement.
    void compareFields(const EmulatorSettings& settings, const FieldValues& changed);

    // Held by pointer so that init can replace it; replacing it deletes the previous directory
    // with its files.
    std::unique_ptr<QTemporaryDir> tempDir;
    QDir dir;
    // The settings as they stood before a read. Tests read into a copy, so this stays the baseline
    // for compareFields.
    EmulatorSettings before;
};

void EmulatorIniReadTest::init() {
    tempDir = std::make_unique<QTemporaryDir>();
    QVERIFY(tempDir->isValid());
    dir.setPath(tempDir->path());
    before = distinctSettings(0, "old");
}

// Every field named in changed holds its new value; every other field holds
// what it held before the read.
void EmulatorIniReadTest::compareFields(const EmulatorSettings& settings,
                                        const FieldValues& changed) {
    for (int i = 0; i < kSettingsKeyCount; ++i) {
        const QByteArray key = settingsKeys()[i].name;
        // A key missing from changed falls back to the baseline, so an empty map asserts that
        // nothing changed. The loop walks the known keys, so a name in changed that is not one of
        // them is not looked at.
        const QByteArray expected = changed.value(key, QByteArray(settingsValue(before, i)));
        const QByteArray actual = settingsValue(settings, i);
        // Percent encoding makes line ends and blanks visible in the message: a value of 1 and a
        // newline prints as 1%0A.
        QVERIFY2(actual == expected, qPrintable(QString("%1: %2, expected %3")
                                                    .arg(key, actual.toPercentEncoding(),
                                                         expected.toPercentEncoding())));
    }
}

void EmulatorIniReadTest::overlay_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<FieldValues>("changed");

    // An empty file still counts as read; it just changes nothing.
    QTest::newRow("empty file") << QByteArray() << FieldValues{};
    // The stored value includes the newline that ended its line, so the rows spell out whether one
    // is expected.
    QTest::newRow("tabs") << QByteArray("sound\t\t\t1\n") << FieldValues{{"sound", "1\n"}};
    QTest::newRow("one blank") << QByteArray("sound 1\n") << FieldValues{{"sound", "1\n"}};
    QTest::newRow("blanks and tabs before the key")
        << QByteArray(" \t sound\t \t1\n") << FieldValues{{"sound", "1\n"}};
    QTest::newRow("CR LF reads as LF")
        << QByteArray("sound\t\t\t1\r\nwidth\t\t\t640\r\nROMpath\t\t\t/roms\r\n")
        << FieldValues{{"sound", "1\n"}, {"width", "640\n"}, {"ROMpath", "/roms\n"}};
    // The CRs go first and then the blank before them, so the path ends up as /r and a single
    // newline.
    QTest::newRow("several CRs before the LF")
        << QByteArray("sound\t\t\t1\r\r\nROMpath\t\t\t/r \r\r\n")
        << FieldValues{{"sound", "1\n"}, {"ROMpath", "/r\n"}};
    // Old Mac line ends: the path ends at its CR, and the next key is read.
    QTest::newRow("a lone CR ends a line")
        << QByteArray("BootromPath\t\tbootrom/boot.rom\rsound\t\t\t1\r\nwidth\t\t\t6\r4\n")
        << FieldValues{{"BootromPath", "bootrom/boot.rom\n"}, {"sound", "1\n"}, {"width", "6\n"}};
    QTest::newRow("last occurrence wins")
        << QByteArray("width\t\t\t320\nheight\t\t\t200\nwidth\t\t\t640\n")
        << FieldValues{{"width", "640\n"}, {"height", "200\n"}};
    QTest::newRow("other lines ignored")
        << QByteArray("[vx]\n; sound 1\n# width 640\nvolume\t\t3\n\n   \njoypad2_up\t\tA\n")
        << FieldValues{};
    QTest::newRow("letter case matters")
        << QByteArray("Sound\t\t\t1\nROMPATH\t\t\t/x\nWIDTH 640\n") << FieldValues{};
    // The value stops at the first blank after it. The newline belongs to the dropped rest of the
    // line, so it is not stored.
    QTest::newRow("text after the value dropped with the newline")
        << QByteArray("sound\t1 ; on\njoypad1_a\tKEY_A\tspare\n")
        << FieldValues{{"sound", "1"}, {"joypad1_a", "KEY_A"}};
    // Separators after the key are enough to store an empty value, which is the newline alone. The
    // next two rows lack either the separators or the newline, and the old value stays.
    QTest::newRow("key with an empty value") << QByteArray("sound\t\t\t\nROMpath\t\t\t\n")
                                             << FieldValues{{"sound", "\n"}, {"ROMpath", "\n"}};
    QTest::newRow("key alone on its line") << QByteArray("sound\nROMpath\n") << FieldValues{};
    QTest::newRow("key and blanks at the end of the file")
        << QByteArray("width\t\t\t640\nsound\t\t") << FieldValues{{"width", "640\n"}};
    QTest::newRow("last line without newline")
        << QByteArray("sound\t\t\t1") << FieldValues{{"sound", "1"}};
    // Paths run to the end of the line: inner blanks are kept and trailing blanks and tabs are
    // cut, while other values end at the first blank.
    QTest::newRow("path with blanks")
        << QByteArray("ROMpath\t\t\t/home/ann/My Games\n"
                      "EepromPath\t\t/home/ann/My Games/eeprom \t \n"
                      "BootromPath\t\tC:\\Jag Boot\\boot rom.bin\r\n")
        << FieldValues{{"ROMpath", "/home/ann/My Games\n"},
                       {"EepromPath", "/home/ann/My Games/eeprom\n"},
                       {"BootromPath", "C:\\Jag Boot\\boot rom.bin\n"}};
    QTest::newRow("path at the end of the file")
        << QByteArray("ROMpath /my roms  ") << FieldValues{{"ROMpath", "/my roms"}};
    // An over-long value gives up one more byte so that its newline still fits: sound holds seven
    // bytes before its terminating zero, here six digits and the newline.
    QTest::newRow("over-long value cut, newline kept")
        << QByteArray("sound\t\t\t123456789\njoypad1_up\t\tKEY_PAGE_UP_OR_WHATEVER\n")
        << FieldValues{{"sound", "123456\n"}, {"joypad1_up", "KEY_PAGE_UP_OR\n"}};
    // Seven digits and a newline are exactly one byte too many, and here the newline is what goes.
    // One digit more and the value would be cut as in the row above.
    QTest::newRow("value filling its field loses its newline")
        << QByteArray("sound\t\t\t1234567\nwidth\t\t\t64\r\n")
        << FieldValues{{"sound", "1234567"}, {"width", "64\n"}};
    // A CR followed by more text ends its line as a newline would, but CRs that close the file are
    // dropped without leaving a newline.
    QTest::newRow("CRs at the end of the file") << QByteArray("width\t\t\t640\rsound\t\t\t1\r\r")
                                                << FieldValues{{"width", "640\n"}, {"sound", "1"}};
    QTest::newRow("over-long value without newline cut")
        << QByteArray("sound\t\t\t123456789") << FieldValues{{"sound", "1234567"}};
    // Notepad's "UTF-8 with BOM": the mark is no part of the first key.
    QTest::newRow("UTF-8 byte order mark before the first key")
        << QByteArray("\xEF\xBB\xBFROMpath\t\t\t/roms\r\nsound\t\t\t1\r\n")
        << FieldValues{{"ROMpath", "/roms\n"}, {"sound", "1\n"}};
    QTest::newRow("byte order mark alone") << QByteArray("\xEF\xBB\xBF") << FieldValues{};
    // The mark becomes part of the key's name, which then matches nothing, so width keeps its old
    // value.
    QTest::newRow("byte order mark after the start is data")
        << QByteArray("sound\t\t\t1\n\xEF\xBB\xBFwidth\t\t\t640\n")
        << FieldValues{{"sound", "1\n"}};
    // The zero is appended as a char because a QByteArray built from a plain literal stops at the
    // first zero.
    QTest::newRow("NUL ends a value")
        << QByteArray("sound\t\t\t1") + '\0' + "junk\nwidth\t\t\t640\n"
        << FieldValues{{"sound", "1"}, {"width", "640\n"}};

    // A 300-character line is one line: its tail is never taken for a key of
    // its own, however it reads.
    QByteArray longPath = "/games/" + QByteArray(254 - 10 - 7, 'g') + "width\t\t\t320";
    // The prefix takes 10 bytes and the path so far 244 before the embedded key, which thus starts
    // at offset 254. The path is 255 bytes long by now, so 34 fill bytes bring it to 289, and
    // prefix and newline make 300.
    longPath += QByteArray(300 - 10 - 1 - longPath.size(), 'z');
    const QByteArray longLine = "ROMpath\t\t\t" + longPath + '\n';
    QCOMPARE(longLine.size(), 300);
    QTest::newRow("300-character path line")
        << longLine + "height\t\t\t200\n"
        << FieldValues{{"ROMpath", longPath + '\n'}, {"height", "200\n"}};
    // The embedded key again starts at offset 254: 14 bytes of prefix and 240 of fill. The value
    // runs into it and ends at its tab, so no newline is stored and seven bytes of fill remain.
    QTest::newRow("300-character value line") << "sound_timers\t\t" + QByteArray(254 - 14, 'a') +
                                                     "sound\t\t\t1" + QByteArray(45, 'b') + '\n'
                                              << FieldValues{{"sound_timers", "aaaaaaa"}};

    const QByteArray mb(1 << 20, 'm');
    QTest::newRow("1 MB value line") << "width\t\t\t" + mb + "\nsound\t\t\t1\n" + mb + "\n"
                                     << FieldValues{{"width", "mmmmmm\n"}, {"sound", "1\n"}};
    // The slash, 509 letters and the newline make 511 bytes, which leaves room for the terminating
    // zero in a field of 512.
    QTest::newRow("1 MB path line") << "ROMpath\t\t\t/" + mb + "\n"
                                    << FieldValues{{"ROMpath", '/' + mb.left(509) + '\n'}};
}

void EmulatorIniReadTest::overlay() {
    QFETCH(QByteArray, file);
    QFETCH(FieldValues, changed);

    const QString path = dir.filePath("vx.ini");
    QVERIFY(writeBytes(path, file));
    EmulatorSettings settings = before;
    QVERIFY(readEmulatorIni(settings, path));
    compareFields(settings, changed);

    // A file held whole is split in place; the lines must be the ones the
    // file's reader reads.
    QBuffer device(&file);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QByteArray read;
    qsizetype pos = 0;
    TextLine line;
    while (readTextLine(device, read, 1024)) {
        // Both readers get the same limit of 1024 and must step together; pos carries the place in
        // the byte array from call to call.
        QVERIFY(nextTextLine(file, pos, 1024, line));
        // The split line holds its text without the newline and flags it apart, so it is put back
        // before comparing.
        QCOMPARE(line.kept.toByteArray() + (line.hasNewline ? "\n" : ""), read);
    }
    // The device has run out, so the in-place reader must have no line left over either.
    QVERIFY(!nextTextLine(file, pos, 1024, line));
}

void EmulatorIniReadTest::unreadablePath_data() {
    QTest::addColumn<QString>("relativePath");
    QTest::newRow("missing file") << "absent.ini";
    QTest::newRow("inside a missing directory") << "nowhere/vx.ini";
    QTest::newRow("through a regular file") << "plain/vx.ini";
    QTest::newRow("a directory") << "folder";
}

void EmulatorIniReadTest::unreadablePath() {
    QFETCH(QString, relativePath);
    // The file and the folder must exist, or the last two rows would only repeat the missing-file
    // case.
    QVERIFY(writeBytes(dir.filePath("plain"), "sound\t\t\t1\n"));
    QVERIFY(dir.mkdir("folder"));

    EmulatorSettings settings = before;
    QVERIFY(!readEmulatorIni(settings, dir.filePath(relativePath)));
    // A failed read must leave every field as it was.
    compareFields(settings, {});
}

// A hostile file of one 256 MB line is read to its end, and the line after
// it still counts, but no more of the line is kept than a key and value use.
void EmulatorIniReadTest::hugeLineKeepsOnlyItsStart() {
    const QString path = dir.filePath("vx.ini");
    const QByteArray head = "sound\t\t\t1\nwidth\t\t\t";
    const QByteArray tail = "\nheight\t\t\t200\n";
    const qint64 hugeLine = 256LL << 20;
    {
        // The inner scope closes the file, so everything is written out before it is opened again
        // for reading.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(head), head.size());
        // The long line is a sparse stretch of zeros: no disk spent on it.
        QVERIFY(file.resize(head.size() + hugeLine));
        // Resizing does not move the write position, so without the seek the tail would land right
        // after the head, inside the zeros.
        QVERIFY(file.seek(file.size()));
        QCOMPARE(file.write(tail), tail.size());
    }

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray line;
    QVERIFY(readTextLine(file, line, 1024));
    QCOMPARE(line, QByteArray("sound\t\t\t1\n"));
    QVERIFY(readTextLine(file, line, 1024));
    // The limit counts the text alone: 1024 bytes are kept and the newline is added to them.
    QCOMPARE(line.size(), 1025);
    QVERIFY(line.startsWith("width\t\t\t"));
    QVERIFY(line.endsWith('\n'));
    // The size alone would not show a buffer that had grown to the whole line and was then cut;
    // the capacity does.
    QVERIFY2(line.capacity() < 64 * 1024, qPrintable(QString::number(line.capacity())));
    QVERIFY(readTextLine(file, line, 1024));
    QCOMPARE(line, QByteArray("height\t\t\t200\n"));
    QVERIFY(!readTextLine(file, line, 1024));

    // The zeros name no value, so width keeps what it held.
    EmulatorSettings settings = before;
    QVERIFY(readEmulatorIni(settings, path));
    compareFields(settings, {{"sound", "1\n"}, {"height", "200\n"}});
}

// A picked entry's text may hold a newline before its end: the value is cut
// to its field by the last byte left once its end is trimmed.
void EmulatorIniReadTest::valueCutByItsLastByte_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("path");
    QTest::addColumn<QByteArray>("value");

    // Trimming the CR leaves five bytes for a field of four, so two letters and the newline are
    // kept, with one byte left for the terminating zero.
    QTest::newRow("newline before a CR")
        << QByteArray("xaba\n\r") << 4 << false << QByteArray("xa\n");
    // The explicit length keeps the zeros in the text; eleven includes the one that closes the
    // literal. A width of two leaves room for the newline only.
    QTest::newRow("path, newline before blanks and NULs")
        << QByteArray("\r\t\t\tb\n\t \0\0", 11) << 2 << true << QByteArray("\n");
    QTest::newRow("path, newline before a blank")
        << QByteArray("a a\n ") << 2 << true << QByteArray("\n");
    // Four bytes fill the field exactly, so just the last one is dropped and the first newline
    // stays as the end of the value.
    QTest::newRow("two newlines") << QByteArray("ab\n\n") << 4 << false << QByteArray("ab\n");
    QTest::newRow("value filling the field")
        << QByteArray("abc\n") << 4 << false << QByteArray("abc");
}

void EmulatorIniReadTest::valueCutByItsLastByte() {
    QFETCH(QByteArray, text);
    QFETCH(int, width);
    QFETCH(bool, path);
    QFETCH(QByteArray, value);
    QCOMPARE(storedValue(text, std::size_t(width), path), value);
}

QTEST_GUILESS_MAIN(EmulatorIniReadTest)
#include "emulator_ini_read_test.moc"
