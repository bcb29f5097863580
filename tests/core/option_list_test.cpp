// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/option_list.h"

#include "core_test_files.h"
#include "platform_files.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Reading an option list file.
class OptionListTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: initTestCase runs once before the others, and a slot
    // ending in _data fills the table for the test it is named after.
    void initTestCase();
    void entries_data();
    void entries();
    void capacity();
    void missingFileGivesNoEntries();
    void wrongKindOfFileIsRefused_data();
    void utf16ListIsRefused_data();
    void utf16ListIsRefused();
    void wrongKindOfFileIsRefused();

private:
    // Writes file as the list and returns the entries read back from it. If result is given, it
    // gets 1 for a good read and 0 for a failed one.
    QByteArrayList readEntries(const QByteArray& file, int* result = nullptr);

    // Holds the lists written by the tests and is deleted with its contents when the test object
    // goes.
    QTemporaryDir dir;
};

void OptionListTest::initTestCase() {
    // A failure here keeps Qt Test from running the other tests, which all need the directory.
    QVERIFY(dir.isValid());
}

QByteArrayList OptionListTest::readEntries(const QByteArray& file, int* result) {
    const QString path = QDir(dir.path()).filePath("list.lst");
    // QVERIFY cannot be used in a function that returns a value, so a failed write is reported as
    // an entry no row expects, with result left untouched.
    if (!writeBytes(path, file))
        return {"<fixture not written>"};
    const OptionList list = readOptionList(path);
    if (result)
        *result = list.read.ok() ? 1 : 0;
    return list.entries;
}

void OptionListTest::entries_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArrayList>("expected");

    QTest::newRow("empty file") << QByteArray() << QByteArrayList{};
    QTest::newRow("one value a line")
        << QByteArray("11025\n22050\n44100\n") << QByteArrayList{"11025\n", "22050\n", "44100\n"};
    QTest::newRow("CR LF like LF")
        << QByteArray("11025\r\n22050\r\n") << QByteArrayList{"11025\n", "22050\n"};
    QTest::newRow("blank line") << QByteArray("320\n\n640\n")
                                << QByteArrayList{"320\n", "\n", "640\n"};
    QTest::newRow("spaces before the value") << QByteArray("   640\n") << QByteArrayList{"640\n"};
    // The space ends the entry and the rest of the line is dropped, its newline included.
    QTest::newRow("space after the value") << QByteArray("640 wide\n") << QByteArrayList{"640"};
    QTest::newRow("tab stays in the entry")
        << QByteArray("KEY\tA\n\tB\n") << QByteArrayList{"KEY\tA\n", "\tB\n"};
    QTest::newRow("last line without newline")
        << QByteArray("320\n640") << QByteArrayList{"320\n", "640"};
    // Two CRs in a row give no blank entry, unlike the two LFs above, and the CR that ends the
    // file leaves its entry without a newline.
    QTest::newRow("old Mac line ends")
        << QByteArray("11025\r22050\r\r44100\r") << QByteArrayList{"11025\n", "22050\n", "44100"};
    QTest::newRow("CR at the end of the file ends the line")
        << QByteArray("320\r\n640\r") << QByteArrayList{"320\n", "640"};
    QTest::newRow("last line only spaces") << QByteArray("320\n   ") << QByteArrayList{"320\n"};
    // An entry holds at most 31 bytes. A newline takes one of them, so 30 of the 40 letters stay;
    // in the next row a space ends the entry and 31 letters stay.
    QTest::newRow("long entry cut, newline kept") << QByteArray(40, 'k') + "\n"
                                                  << QByteArrayList{QByteArray(30, 'k') + '\n'};
    QTest::newRow("long entry before a space cut") << QByteArray(40, 'k') + " x\n"
                                                   << QByteArrayList{QByteArray(31, 'k')};
    // 254 + 45 letters and the newline make 300 characters. What is cut off must not turn up as an
    // entry of its own before "last".
    QTest::newRow("300-character line is one entry")
        << QByteArray(254, 'a') + QByteArray(45, 'b') + "\nlast\n"
        << QByteArrayList{QByteArray(30, 'a') + '\n', "last\n"};
    QTest::newRow("1 MB line is one entry") << QByteArray(1 << 20, 'm') + "\nlast\n"
                                            << QByteArrayList{QByteArray(30, 'm') + '\n', "last\n"};
    // The literal is split because a hex escape takes in every hex digit after it: the 11025 would
    // become part of \xBF.
    QTest::newRow("UTF-8 byte order mark before the first entry")
        << QByteArray("\xEF\xBB\xBF"
                      "11025\r\n22050\r\n")
        << QByteArrayList{"11025\n", "22050\n"};
    QTest::newRow("half a byte order mark is data") << QByteArray("\xEF\xBB"
                                                                  "320\n")
                                                    << QByteArrayList{"\xEF\xBB"
                                                                      "320\n"};
    QTest::newRow("NUL ends an entry") << QByteArray("44") + '\0' + "100\n22050\n"
                                       << QByteArrayList{"44", "22050\n"};
}

void OptionListTest::entries() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArrayList, expected);

    // Neither value readEntries sets, so a result never filled in fails the check below.
    int result = -1;
    QCOMPARE(readEntries(file, &result), expected);
    QCOMPARE(result, 1);
}

void OptionListTest::capacity() {
    QByteArray file;
    // 300 lines are more than the list takes: k0 to k255 are kept, the 44 after them dropped.
    for (int i = 0; i < 300; ++i)
        file += "k" + QByteArray::number(i) + '\n';
    const QByteArrayList entries = readEntries(file);
    QCOMPARE(entries.size(), kOptionListCapacity);
    QCOMPARE(entries.first(), QByteArray("k0\n"));
    QCOMPARE(entries.last(), QByteArray("k255\n"));
}

void OptionListTest::missingFileGivesNoEntries() {
    const OptionList list = readOptionList(QDir(dir.path()).filePath("absent.lst"));
    QVERIFY(list.read.isMissing());
    QCOMPARE(list.entries, QByteArrayList{});
}

void OptionListTest::wrongKindOfFileIsRefused_data() {
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("FIFO") << QByteArray("fifo");
    QTest::newRow("character device") << QByteArray("device");
}

// Refused at once like a missing list: neither waited on nor read without end.
void OptionListTest::wrongKindOfFileIsRefused() {
    QFETCH(QByteArray, kind);
    // Named after its kind, as neither a FIFO nor a link can be made where a file already exists.
    const QString path = QDir(dir.path()).filePath("odd-" + QString::fromLatin1(kind) + ".lst");
    if (!makeNonRegularFile(path, kind))
        QSKIP("no such kind of file here");
    const OptionList list = readOptionList(path);
    QVERIFY(!list.read.ok());
    QCOMPARE(list.entries, QByteArrayList{});
}

void OptionListTest::utf16ListIsRefused_data() {
    QTest::addColumn<QByteArray>("file");
    // The length is given because the data holds NULs, which would end a plain string. The pieces
    // keep \0 apart from the next digit, since \02 would be a single octal escape.
    QTest::newRow("little-endian") << QByteArray("\xFF\xFE"
                                                 "3\0"
                                                 "2\0"
                                                 "0\0"
                                                 "\r\0\n\0",
                                                 10);
    QTest::newRow("big-endian") << QByteArray("\xFE\xFF"
                                              "\0"
                                              "3\0"
                                              "2\0"
                                              "0\0\r\0\n",
                                              10);
}

// A list saved as UTF-16 reads as its entries' bytes with NULs between:
// refused with that reason, as a list that cannot be read.
void OptionListTest::utf16ListIsRefused() {
    QFETCH(QByteArray, file);
    const QString path = QDir(dir.path()).filePath("utf16.lst");
    QVERIFY(writeBytes(path, file));
    const OptionList list = readOptionList(path);
    // The reason is compared, not just the failure, so a list refused on other grounds does not
    // pass.
    QCOMPARE(list.read.reason(), utf16Reason());
    QCOMPARE(list.entries, QByteArrayList{});
}

QTEST_GUILESS_MAIN(OptionListTest)
#include "option_list_test.moc"
