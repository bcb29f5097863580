// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layer/list_box.h"
#include "ui/layer/list_filter_field.h"
#include "ui_fixture.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

// A list of four shown, "c.jag" picked by a left click.
struct PickedList {
    ListBox box;
    // Leaves row 2 as both current row and anchor. Tests create their signal spies after this
    // constructor, so the click made here is missing from their counts.
    PickedList() {
        for (const char* name : {"a.jag", "b.jag", "c.jag", "d.jag"})
            box.addItem(name);
        box.resize(200, 150);
        box.show();
        // A QVERIFY here would only leave the constructor and let the test carry on with a list
        // that has no usable geometry, so a failure ends the whole run instead.
        if (!QTest::qWaitForWindowExposed(&box))
            qFatal("list not shown");
        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, centreOf(2));
    }
    QPoint centreOf(int row) const { return box.visualRect(box.model()->index(row, 0)).center(); }
};

class ListBoxTest : public QObject {
    Q_OBJECT

private slots:
    // Sorting belongs to addItem; insertItem obeys the row it is given even when the list is
    // sorted. Three inserts at row 0 therefore come out in reverse order.
    void insertingAtTopNeverSorts() {
        ListBox box;
        box.setSorted(true);
        for (const char* entry : {"first\n", "second\n", "third\n"})
            QVERIFY(box.insertItem(0, entry));
        QCOMPARE(itemsOf(box), (QList<QByteArray>{"third\n", "second\n", "first\n"}));
        QVERIFY(box.insertItem(-1, "last"));
        // Row 9 lies beyond the end, so the call must return false and add nothing: three entries
        // plus "last" leave a count of 4.
        QVERIFY(!box.insertItem(9, "nowhere"));
        QCOMPARE(box.count(), 4);
    }

    void addingKeepsSortedOrderIgnoringCase() {
        ListBox sorted;
        sorted.setSorted(true);
        for (const char* name :
             {"beta.jag", "Alpha.jag", "gamma.jag", "\xc3\x84rger.jag", "ALPHA2.jag", "alpha1.jag"})
            sorted.addItem(name);
        // addItem returns the row where the name landed. Alpha, alpha1, ALPHA2, the accented name
        // and beta fill rows 0 to 4, so delta gets row 5.
        QCOMPARE(sorted.addItem("delta.jag"), 5);
        // The accented name sorts beside its base letter, as the ROM scan sorts it.
        QCOMPARE(itemsOf(sorted),
                 (QList<QByteArray>{"Alpha.jag", "alpha1.jag", "ALPHA2.jag", "\xc3\x84rger.jag",
                                    "beta.jag", "delta.jag", "gamma.jag"}));
        ListBox plain;
        plain.addItem("b");
        // Without sorting, a new name goes to the end whatever its text: "a" lands in row 1, below
        // "b".
        QCOMPARE(plain.addItem("a"), 1);
        QCOMPARE(itemsOf(plain), (QList<QByteArray>{"b", "a"}));
    }

    // Here expected is the returned row and selectedAfter the current row afterwards. They differ
    // only when nothing matches: the call returns -1 while row 3 stays selected.
    void selectByPrefix_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<QByteArray>("prefix");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("selectedAfter");
        // Items from the top: "K3\n", "k2\n", "K2x\n", "K1\n"; "K1\n" is selected before.
        QTest::newRow("exact text with its newline") << -1 << QByteArray("K3\n") << 0 << 0;
        QTest::newRow("letter case ignored") << -1 << QByteArray("k3") << 0 << 0;
        QTest::newRow("first match from the top") << -1 << QByteArray("K2") << 1 << 1;
        QTest::newRow("longer prefix") << -1 << QByteArray("k2X") << 2 << 2;
        // Row 1 holds "k2" and would match, but the search begins at the row below start and finds
        // "K2x" in row 2.
        QTest::newRow("search starts after start") << 1 << QByteArray("k2") << 2 << 2;
        // From start 2 the search looks at row 3, then at rows 0 and 1, and stops at "k2" in row 1
        // before it gets back to row 2, which also matches.
        QTest::newRow("search wraps round") << 2 << QByteArray("K2") << 1 << 1;
        QTest::newRow("no match keeps selection") << -1 << QByteArray("Z") << -1 << 3;
        QTest::newRow("value longer than item") << -1 << QByteArray("K1\nX") << -1 << 3;
    }
    void selectByPrefix() {
        QFETCH(int, start);
        QFETCH(QByteArray, prefix);
        QFETCH(int, expected);
        QFETCH(int, selectedAfter);
        ListBox box;
        for (const char* entry : {"K1\n", "K2x\n", "k2\n", "K3\n"})
            box.insertItem(0, entry);
        // Each insert at row 0 pushes the earlier ones down, so "K1", inserted first, ends in row
        // 3. Selecting it beforehand lets a failed search show that the old selection survives.
        QCOMPARE(box.selectByPrefix("K1"), 3);
        QCOMPARE(box.selectByPrefix(prefix, start), expected);
        QCOMPARE(box.currentRow(), selectedAfter);
    }

    void selectByPrefixInEmptyList() {
        ListBox box;
        QCOMPARE(box.selectByPrefix("a"), -1);
        QCOMPARE(box.currentRow(), -1);
    }

    // Covers both routes a program can take, the list's own selectByPrefix and the setCurrentIndex
    // inherited from Qt's item view. Neither may emit the signal or set the anchor, which stays at
    // -1 until the user picks something.
    void programmaticSelectionIsQuiet() {
        ListBox box;
        for (const char* name : {"a.jag", "b.jag", "c.jag"})
            box.addItem(name);
        QSignalSpy picks(&box, &ListBox::selectionChangedByUser);
        box.selectByPrefix("b");
        box.setCurrentIndex(box.model()->index(2, 0));
        QCOMPARE(picks.count(), 0);
        QCOMPARE(box.anchorRow(), -1);
    }

    void userPicksMoveTheAnchor() {
        ListBox box;
        for (const char* name : {"a.jag", "b.jag", "c.jag", "d.jag"})
            box.addItem(name);
        box.resize(200, 150);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QSignalSpy picks(&box, &ListBox::selectionChangedByUser);

        QTest::mouseClick(box.viewport(), Qt::LeftButton, {},
                          box.visualRect(box.model()->index(2, 0)).center());
        QCOMPARE(picks.count(), 1);
        QCOMPARE(box.currentRow(), 2);
        QCOMPARE(box.anchorRow(), 2);

        // A selection by the program leaves the anchor on the user's pick.
        box.selectByPrefix("a");
        QCOMPARE(box.currentRow(), 0);
        QCOMPARE(box.anchorRow(), 2);
        QCOMPARE(picks.count(), 1);

        // The key steps from the current row, which the program set to 0, and not from the anchor
        // in row 2. The new pick is thus row 1; counted from the anchor it would be row 3.
        QTest::keyClick(&box, Qt::Key_Down);
        QCOMPARE(picks.count(), 2);
        QCOMPARE(box.anchorRow(), 1);

        // Clearing must also drop the anchor, or it would point at a row that is gone.
        box.clear();
        QCOMPARE(box.anchorRow(), -1);
        QCOMPARE(box.currentRow(), -1);
        QCOMPARE(box.count(), 0);
    }

    void setItemsFillsInOneStep() {
        ListBox box;
        box.setSorted(true);
        box.addItem("old.jag");
        // Both spies are attached after "old.jag" is added, so they see only what setItems does.
        // One reset and no row insertions prove that the model is replaced as a whole and not
        // filled name by name.
        QSignalSpy resets(box.model(), &QAbstractItemModel::modelReset);
        QSignalSpy inserts(box.model(), &QAbstractItemModel::rowsInserted);
        // The names are taken in the order given, even by a sorted list.
        box.setItems({"b.jag", "a.jag", "C.zip"});
        QCOMPARE(itemsOf(box), (QList<QByteArray>{"b.jag", "a.jag", "C.zip"}));
        QCOMPARE(resets.count(), 1);
        QCOMPARE(inserts.count(), 0);
        QVERIFY(box.uniformItemSizes());
        QCOMPARE(box.currentRow(), -1);
        QCOMPARE(box.anchorRow(), -1);
    }

    void onlyTheLeftButtonPicks_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }
    // Tries a click, a double-click and a drag from row 3 to row 0 with the other buttons. Row 2,
    // picked by the fixture, must stay both current row and anchor throughout.
    void onlyTheLeftButtonPicks() {
        QFETCH(Qt::MouseButton, button);
        PickedList list;
        QCOMPARE(list.box.anchorRow(), 2);
        QSignalSpy picks(&list.box, &ListBox::selectionChangedByUser);
        QTest::mouseClick(list.box.viewport(), button, {}, list.centreOf(0));
        QTest::mouseDClick(list.box.viewport(), button, {}, list.centreOf(1));
        QTest::mousePress(list.box.viewport(), button, {}, list.centreOf(3));
        QTest::mouseMove(list.box.viewport(), list.centreOf(0));
        QTest::mouseRelease(list.box.viewport(), button, {}, list.centreOf(0));
        QCOMPARE(picks.count(), 0);
        QCOMPARE(list.box.currentRow(), 2);
        QCOMPARE(list.box.anchorRow(), 2);
    }

    void controlNeverEmptiesTheSelection() {
        PickedList list;
        QSignalSpy picks(&list.box, &ListBox::selectionChangedByUser);
        // Ctrl+click on the selected item is a click on it: picked again, still selected.
        QTest::mouseClick(list.box.viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list.centreOf(2));
        QCOMPARE(list.box.currentRow(), 2);
        QCOMPARE(picks.count(), 1);
        list.box.setFocus();
        // In Qt's item views Ctrl+Space can toggle the current item off, which would leave the
        // list without a selection.
        QTest::keyClick(&list.box, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(list.box.currentRow(), 2);
        // Ctrl+click elsewhere moves the pick as a plain click does.
        QTest::mouseClick(list.box.viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list.centreOf(0));
        QCOMPARE(list.box.currentRow(), 0);
        QCOMPARE(list.box.anchorRow(), 0);
        // The total of 2 is made up by the two Ctrl+clicks, so Ctrl+Space in between added no
        // pick.
        QCOMPARE(picks.count(), 2);
    }

    // A double-clickable list: a double-click on the pick is that and no pick;
    // a click on the pick picks it again once the interval has passed; a
    // double-click elsewhere picks that item first, as a click does.
    void doubleClickOnThePick() {
        PickedList list;
        list.box.setDoubleClickable(true);
        QSignalSpy picks(&list.box, &ListBox::selectionChangedByUser);
        QSignalSpy doubles(&list.box, &ListBox::pickDoubleClicked);
        const int interval = QApplication::doubleClickInterval();

        doubleClickItem(list.box, 2);
        QCOMPARE(doubles.count(), 1);
        // A click on the pick is reported late, so a wrongly queued pick would appear only after
        // the interval. The extra 100 ms gives it time to arrive before the count is checked.
        QTest::qWait(interval + 100);
        QCOMPARE(picks.count(), 0);
        QCOMPARE(list.box.anchorRow(), 2);

        QTest::mouseClick(list.box.viewport(), Qt::LeftButton, {}, list.centreOf(2));
        // Still 0 straight after the click, since a second click could yet turn it into a
        // double-click; the next line waits for the delayed pick.
        QCOMPARE(picks.count(), 0);
        QTRY_COMPARE(picks.count(), 1);

        QTest::qWait(interval + 100); // no double-click with the click before
        doubleClickItem(list.box, 0);
        // One more pick, from the first click on row 0, brings the count from 1 to 2.
        QCOMPARE(picks.count(), 2);
        QCOMPARE(list.box.anchorRow(), 0);
        // Its second click lands on the new pick.
        QCOMPARE(doubles.count(), 2);
        // The right button double-clicks nothing.
        QTest::mouseDClick(list.box.viewport(), Qt::RightButton, {}, list.centreOf(0));
        QTest::qWait(interval + 100);
        QCOMPARE(picks.count(), 2);
        QCOMPARE(doubles.count(), 2);
    }

    // A long list is placed a batch at a time after it is filled; every way to
    // a row beyond the first batch reaches it at once, and the list ends up
    // scrolling to its last row by itself.
    void rowsBeyondTheFirstBatchAreReachedAtOnce() {
        // Each block refills the list first, which starts the batched placing afresh. Otherwise
        // the last row could already be placed by an earlier block and the check would prove
        // nothing.
        ListBox box;
        box.resize(200, 150);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Padding to five digits makes the names run from "00000.jag" to "04999.jag", so the
        // prefix "04999" matches the last row alone.
        QList<QByteArray> names;
        for (int i = 0; i < 5000; ++i)
            names << QByteArray::number(i).rightJustified(5, '0') + ".jag";
        auto lastRect = [&] { return box.visualRect(box.model()->index(4999, 0)); };
        // QRect::contains is false for a null rectangle, so a row that has not been placed yet
        // counts as not shown.
        auto lastIsShown = [&] { return box.viewport()->rect().contains(lastRect()); };

        box.setItems(names);
        QVERIFY(box.setCurrentRow(4999));
        QVERIFY(lastIsShown());

        box.setItems(names);
        QCOMPARE(box.selectByPrefix("04999"), 4999);
        QVERIFY(lastIsShown());

        // One turn of the event loop places the first batch only; End still goes to the last row.
        box.setItems(names);
        QCoreApplication::processEvents();
        // Confirms the starting condition: the last row has no rectangle yet, so End really has to
        // reach past the placed rows.
        QVERIFY(lastRect().isNull());
        box.setCurrentRow(0);
        box.setFocus();
        QSignalSpy picks(&box, &ListBox::selectionChangedByUser);
        QTest::keyClick(&box, Qt::Key_End);
        QCOMPARE(box.currentRow(), 4999);
        QCOMPARE(box.anchorRow(), 4999);
        QCOMPARE(picks.count(), 1);
        QVERIFY(lastIsShown());

        box.setItems(names);
        QScrollBar* bar = box.verticalScrollBar();
        // Here nothing asks for the last row; the test only lets the event loop run until the
        // batches have reached it, then scrolls to the bar's maximum.
        QTRY_VERIFY(!lastRect().isNull());
        bar->setValue(bar->maximum());
        QVERIFY(lastIsShown());
    }

    void itemsShowWithoutTheirTerminator_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("line feed") << QByteArray("44100\n") << QStringLiteral("44100");
        QTest::newRow("carriage return and line feed")
            << QByteArray("KEY_UP\r\n") << QStringLiteral("KEY_UP");
        QTest::newRow("no terminator")
            << QByteArray("Tempest.jag") << QStringLiteral("Tempest.jag");
        QTest::newRow("only a line feed") << QByteArray("\n") << QString();
        QTest::newRow("non-ASCII name")
            << QByteArray("Caf\xc3\xa9.jag") << QString::fromUtf8("Caf\xc3\xa9.jag");
    }
    // The model's display text loses the line ending, while text() returns the stored bytes
    // unchanged. For "KEY_UP\r\n" the list shows "KEY_UP" and text(0) still ends in "\r\n". A row
    // past the end, here row 1, gives empty bytes.
    void itemsShowWithoutTheirTerminator() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        ListBox box;
        box.insertItem(0, bytes);
        QCOMPARE(box.model()->index(0, 0).data().toString(), shown);
        QCOMPARE(box.text(0), bytes);
        QCOMPARE(box.text(1), QByteArray());
    }

    // A filter shows some rows; rows keep their numbers, and the pick counts
    // only while it is shown.
    void someRowsShown() {
        PickedList list; // c.jag picked
        ListBox& box = list.box;
        QSignalSpy picks(&box, &ListBox::selectionChangedByUser);
        box.showOnlyRows({0, 2, 3});
        QCOMPARE(box.shownCount(), 3);
        QCOMPARE(box.count(), 4);
        QVERIFY(!box.isRowShown(1));
        QCOMPARE(box.anchorRow(), 2);
        QCOMPARE(box.currentRow(), 2);
        // The view's second row is c.jag; a click there picks row 2.
        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, list.centreOf(0));
        QCOMPARE(box.anchorRow(), 0);
        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, list.centreOf(2));
        QCOMPARE(box.anchorRow(), 3);
        QCOMPARE(picks.count(), 2);
        // Type-ahead and a search by prefix see the rows shown only.
        QCOMPARE(box.selectByPrefix("b"), -1);
        QCOMPARE(box.selectByPrefix("c", 1), 2);
        QVERIFY(!box.setCurrentRow(1));
        // Hidden, the pick is no pick; shown again, it is picked again.
        box.pickQuietly(3);
        box.showOnlyRows({1});
        QCOMPARE(box.anchorRow(), -1);
        QCOMPARE(box.pickedRow(), 3);
        // The first row shown is current in its place, picked by no one.
        QCOMPARE(box.currentRow(), 1);
        box.showAllRows();
        QCOMPARE(box.anchorRow(), 3);
        QCOMPARE(box.currentRow(), 3);
        QCOMPARE(picks.count(), 2);
    }

    void insertWhileFilteredKeepsShownRows() {
        ListBox box;
        box.setSorted(true);
        for (const char* name : {"a.jag", "c.jag", "e.jag"})
            box.addItem(name);
        QSignalSpy changed(&box, &ListBox::itemsChanged);
        box.showOnlyRows({1, 2});
        QCOMPARE(box.addItem("b.jag"), 1);
        QCOMPARE(changed.count(), 1);
        // c.jag and e.jag moved down a row and are still the ones shown.
        QCOMPARE(box.shownCount(), 2);
        QCOMPARE(box.model()->index(0, 0).data().toString(), QStringLiteral("c.jag"));
        QCOMPARE(box.model()->index(1, 0).data().toString(), QStringLiteral("e.jag"));
        // A refill shows every row.
        box.setItems({"x.jag", "y.jag"});
        QVERIFY(box.isShowingAll());
        QCOMPARE(box.shownCount(), 2);
        QCOMPARE(changed.count(), 2);
    }

    // A list longer than a search's step is searched over turns of the
    // event loop: keys typed meanwhile start again from what the list shows,
    // and the list ends showing the names holding every word typed.
    void filterOverALongList() {
        QWidget window;
        auto* box = new ListBox(&window);
        auto* field = new ListFilterField(box);
        QList<QByteArray> names;
        for (int i = 0; i < 3 * kNamesPerMatchStep; ++i)
            names << "Game " + QByteArray::number(i) + ".jag";
        box->setItems(names);
        window.show();
        const auto holding = [&](std::initializer_list<const char*> words) {
            QStringList found;
            for (const QByteArray& name : names) {
                if (std::all_of(words.begin(), words.end(),
                                [&](const char* word) { return name.contains(word); }))
                    found << QString::fromLatin1(name);
            }
            return found;
        };
        const auto shown = [&] {
            QStringList rows;
            for (int i = 0; i < box->model()->rowCount(); ++i)
                rows << box->model()->index(i, 0).data().toString();
            return rows;
        };
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("12"));
        QTRY_VERIFY(!field->isSearching());
        QVERIFY(field->isFiltering());
        QCOMPARE(shown(), holding({"12"}));
        // Backspace, then a word more typed at once, then another letter.
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, QStringLiteral(" 3"));
        QTRY_VERIFY(!field->isSearching());
        QCOMPARE(shown(), holding({"1", "3"}));
        QTest::keyClicks(field, QStringLiteral("4"));
        QTRY_VERIFY(!field->isSearching());
        QCOMPARE(shown(), holding({"1", "34"}));
        // Cleared while a search is under way: every row, and no search left.
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(!field->isSearching());
        QVERIFY(!field->isFiltering());
        QCOMPARE(box->shownCount(), names.size());
    }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ListBoxTest)
#include "list_box_test.moc"
