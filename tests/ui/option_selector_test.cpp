// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Filling a selector from the option table: reverse file order, then the
// stored value picked by case-insensitive prefix from the top.

#include "ui/option_selector.h"

#include "core/emulator_ini.h"

#include "ui/layer/selector.h"

#include <QTemporaryDir>
#include <QtTest>

// Checks how a selector is filled from option entries and how a picked entry ends up in a settings
// field and in the ini file. Each _data slot builds a table, and Qt Test runs the slot of the same
// name without the suffix once per row, so column names and types must match the QFETCH calls
// there. The fill rows compare item order and selected row, while the pick rows go on through a
// save and a re-read. Every run builds its own selectors, so no state passes between rows.
class FillOptionSelectorTest : public QObject {
    Q_OBJECT

private slots:
    void fill_data();
    void fill();
    void keepsItemsOfAnEarlierList();
    void pickStoredAsTheFileReadsIt_data();
    void pickStoredAsTheFileReadsIt();
};

void FillOptionSelectorTest::fill_data() {
    QTest::addColumn<QList<QByteArray>>("entries"); // in file order
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("fieldWidth");

    // Shown bottom to top these are third, second, first at rows 0, 1, 2, which is why "first" is
    // expected at row 2; -1 stands for no selection.
    const QList<QByteArray> three{"first\n", "second\n", "third\n"};
    QTest::newRow("exact value") << three << QByteArray("first\n") << 2 << 16;
    QTest::newRow("differs in case") << three << QByteArray("SECOND\n") << 1 << 16;
    QTest::newRow("no match") << three << QByteArray("fourth\n") << -1 << 16;
    QTest::newRow("empty value") << three << QByteArray() << -1 << 16;
    QTest::newRow("empty list") << QList<QByteArray>{} << QByteArray("first\n") << -1 << 16;
    // Both begin with "48": the one nearer the top, the later line, wins.
    QTest::newRow("two prefixes") << QList<QByteArray>{"48000\n", "48\n"} << QByteArray("48") << 0
                                  << 16;
    // The item must begin with the whole stored value, newline included, so "44100" does not match
    // "44100\n".
    QTest::newRow("entry without newline")
        << QList<QByteArray>{"44100"} << QByteArray("44100\n") << -1 << 16;

    // A picked entry too long for its field is stored cut, newline kept.
    const QList<QByteArray> keys{"KEY_UP\n", "KEY_PAGE_UP_OR_WHATEVER\n", "KEY_PAGE_UP\n"};
    // The 14 letters of KEY_PAGE_UP_OR plus the newline make 15 bytes, the most these rows expect
    // in a field of width 16.
    QTest::newRow("entry cut to its field") << keys << QByteArray("KEY_PAGE_UP_OR\n") << 1 << 16;
    QTest::newRow("entry cut, other case") << keys << QByteArray("key_page_up_or\n") << 1 << 16;
    QTest::newRow("cut for another width") << keys << QByteArray("KEY_PAGE_UP_OR\n") << -1 << 8;
    // The longer entry is at row 0 and would match once cut, yet row 1 is expected: a plain prefix
    // match beats a cut one even from further down.
    QTest::newRow("prefix before a cut entry")
        << QList<QByteArray>{"KEY_PAGE_UP_OR\n", "KEY_PAGE_UP_OR_WHATEVER\n"}
        << QByteArray("KEY_PAGE_UP_OR\n") << 1 << 16;
    // KEY_KP_SUBTRACT is 15 characters, so the newline no longer fits and the stored value lacks
    // it.
    QTest::newRow("full entry stored without newline")
        << QList<QByteArray>{"KEY_KP_SUBTRACT\n", "KEY_KP_SUB\n"} << QByteArray("KEY_KP_SUBTRACT")
        << 1 << 16;
}

void FillOptionSelectorTest::fill() {
    QFETCH(QList<QByteArray>, entries);
    QFETCH(QByteArray, stored);
    QFETCH(int, selected);
    QFETCH(int, fieldWidth);
    Selector selector;

    fillOptionSelector(selector, entries, stored, std::size_t(fieldWidth));

    QList<QByteArray> shown;
    for (int i = 0; i < selector.count(); ++i)
        shown << selector.text(i);
    QList<QByteArray> reversed(entries.rbegin(), entries.rend());
    QCOMPARE(shown, reversed);
    QCOMPARE(selector.currentRow(), selected);
}

void FillOptionSelectorTest::keepsItemsOfAnEarlierList() {
    QList<QByteArray> entries{"a\n"};
    Selector first;
    fillOptionSelector(first, entries, "a\n", 8);
    // Changing the list after the first fill shows that the first selector's item does not follow
    // the caller's entries.
    entries[0] = "b\n";
    Selector second;
    fillOptionSelector(second, entries, "b\n", 8);
    QCOMPARE(first.text(0), QByteArray("a\n"));
    QCOMPARE(second.text(0), QByteArray("b\n"));
}

void FillOptionSelectorTest::pickStoredAsTheFileReadsIt_data() {
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QByteArray>("stored"); // in the 16-byte joypad field

    QTest::newRow("plain") << QByteArray("KEY_A\n") << QByteArray("KEY_A\n");
    QTest::newRow("too long, cut")
        << QByteArray("KEY_PAGE_UP_OR_WHATEVER\n") << QByteArray("KEY_PAGE_UP_OR\n");
    QTest::newRow("full but for the newline")
        << QByteArray("KEY_KP_SUBTRACT\n") << QByteArray("KEY_KP_SUBTRACT");
    QTest::newRow("tab ends the value") << QByteArray("KEY\tA\n") << QByteArray("KEY");
    QTest::newRow("only tabs") << QByteArray("\t\t\t") << QByteArray();
    QTest::newRow("CR before the cut")
        << QByteArray("KEY_PAGE_UP_OR\rX\n") << QByteArray("KEY_PAGE_UP_OR\n");
    QTest::newRow("CR at the end") << QByteArray("KEY_A\r") << QByteArray("KEY_A");
}

// A pick stores what a read of the saved file gives back, so the first save
// is already a fixed point.
void FillOptionSelectorTest::pickStoredAsTheFileReadsIt() {
    QFETCH(QByteArray, item);
    QFETCH(QByteArray, stored);
    Selector selector;
    selector.insertItem(0, item);
    QVERIFY(selector.setCurrentRow(0));

    EmulatorSettings settings;
    // Starting from another value makes a pick that leaves the field untouched fail, also in the
    // row that expects an empty result.
    settings.joypad1_a = QByteArrayView("old\n");
    settings.joypad1_a = selectorPick(selector, TextField<16>::width);
    QCOMPARE(settings.joypad1_a.bytes(), stored);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("vx.ini");
    QVERIFY(writeEmulatorIni(settings, path));
    EmulatorSettings read;
    QVERIFY(readEmulatorIni(read, path));
    const QByteArray value = read.joypad1_a.bytes();
    // A value stored without its newline, such as "KEY_A", may come back from the file with one,
    // so both forms pass.
    QVERIFY2(value == stored || value == stored + '\n', value.constData());
}

QTEST_MAIN(FillOptionSelectorTest)
#include "option_selector_test.moc"
