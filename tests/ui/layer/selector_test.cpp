// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layer/selector.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

// Drives a real Selector by keys, arrow buttons, wheel and mouse, and compares two things that can
// differ: currentRow(), the selected value, and the row actually on show. With nothing selected
// the first is -1 while row 0 is still displayed. Most tests start from fill(), whose rows are 0 =
// c, 1 = b, 2 = a.
class SelectorTest : public QObject {
    Q_OBJECT

private:
    // A selector of the main window's size holding, from the top, c, b, a.
    static void fill(Selector& selector) {
        // Each entry goes in at row 0 and pushes the earlier ones down, which is why the last
        // inserted ends up on top.
        selector.resize(100, 19);
        for (const char* entry : {"a\n", "b\n", "c\n"})
            selector.insertItem(0, entry);
        selector.show();
        QVERIFY(QTest::qWaitForWindowExposed(&selector));
    }

    // One item fills the viewport, so the item under a point near its top left corner is the one
    // on show. Over no item the index is invalid and the row is -1.
    static int shownRow(const Selector& selector) { return selector.indexAt(QPoint(2, 2)).row(); }

private slots:
    // The value is drawn highlighted only while the selector has the focus, so
    // the focus shows when it moves onto the selector and off it again.
    void highlightShowsTheFocus() {
        QWidget window;
        // Gives the focus somewhere else to go, so that the selector can be seen without it.
        auto* other = new QLineEdit(&window);
        auto* selector = new Selector(&window);
        selector->setGeometry(0, 40, 100, 19);
        for (const char* entry : {"a\n", "b\n", "c\n"})
            selector->insertItem(0, entry);
        QCOMPARE(selector->selectByPrefix("b"), 1);
        window.show();
        // Waits for an active window, not just an exposed one: without activation no child gets
        // the keyboard focus, and the active highlight colour would not apply.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The style shades the highlight a little: near its colour counts.
        const QColor highlight = selector->palette().color(QPalette::Active, QPalette::Highlight);
        // Counts the pixels whose red, green and blue differences add up to less than 48. A pixel
        // 15 off in each channel gives 45 and counts; one 16 off in each gives 48 and does not.
        // The comparison binds last, so each pixel adds 0 or 1.
        const auto highlighted = [&] {
            const QImage image = selector->viewport()->grab().toImage();
            int count = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    count += qAbs(c.red() - highlight.red()) + qAbs(c.green() - highlight.green()) +
                                 qAbs(c.blue() - highlight.blue()) <
                             48;
                }
            }
            return count;
        };
        const int area = selector->viewport()->width() * selector->viewport()->height();

        other->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(other->hasFocus());
        QCOMPARE(highlighted(), 0);
        selector->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(selector->hasFocus());
        // Half the area is enough, as the text drawn over the highlight has another colour.
        QVERIFY2(highlighted() > area / 2, qPrintable(QString::number(highlighted())));
        other->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(other->hasFocus());
        QCOMPARE(highlighted(), 0);
        QCOMPARE(selector->currentRow(), 1); // the value stays, only its look changes
    }

    void showsOneItemAtATime() {
        Selector selector;
        fill(selector);
        // Filling selects nothing, yet the first item is displayed.
        QCOMPARE(selector.currentRow(), -1);
        QCOMPARE(shownRow(selector), 0);
        const QRect viewport = selector.viewport()->rect();
        // The item is exactly as tall as the viewport, and the next one lies wholly outside it, so
        // no part of a neighbour shows.
        QCOMPARE(selector.visualRect(selector.model()->index(0, 0)).height(), viewport.height());
        QVERIFY(!viewport.intersects(selector.visualRect(selector.model()->index(1, 0))));

        // The upper case prefix finds "a", so the match ignores case; the selector then scrolls to
        // row 2.
        selector.selectByPrefix("A");
        QCOMPARE(selector.currentRow(), 2);
        QCOMPARE(shownRow(selector), 2);
    }

    // A value picked before the selector shows (as the windows fill theirs)
    // is the item on show from its first paint, and stays on show at
    // another height.
    void valuePickedBeforeShowIsOnShow() {
        QWidget window;
        auto* selector = new Selector(&window);
        selector->setGeometry(0, 0, 100, 19);
        for (const char* entry : {"a\n", "b\n", "c\n", "d\n"})
            selector->insertItem(0, entry);
        // Four entries inserted at the top read d, c, b, a, which puts b at row 2.
        QCOMPARE(selector->selectByPrefix("b"), 2);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(shownRow(*selector), 2);
        QCOMPARE(selector->currentRow(), 2);
        // The item height has to follow the new viewport height. If it kept the old one, the
        // scroll position would no longer match the row. The check polls, since the new layout may
        // come with a later event.
        selector->resize(100, 31);
        QTRY_COMPARE(selector->visualRect(selector->model()->index(2, 0)).height(),
                     selector->viewport()->height());
        QCOMPARE(shownRow(*selector), 2);
    }

    // An empty preselect leaves nothing selected. The picks column is the number of
    // selectionChangedByUser signals the action must cause.
    void stepsAsUserPicks_data() {
        QTest::addColumn<QByteArray>("preselect");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("picks");
        QTest::newRow("down key") << QByteArray("c") << "down key" << 1 << 1;
        QTest::newRow("up key") << QByteArray("b") << "up key" << 0 << 1;
        QTest::newRow("down arrow") << QByteArray("b") << "down arrow" << 2 << 1;
        QTest::newRow("up arrow") << QByteArray("b") << "up arrow" << 0 << 1;
        QTest::newRow("wheel") << QByteArray("c") << "wheel down" << 1 << 1;
        // The first step takes row 0, the item already displayed, rather than moving on to row 1.
        QTest::newRow("nothing selected picks the item shown")
            << QByteArray() << "down key" << 0 << 1;
        // At either end a step changes nothing and must not be reported as a pick.
        QTest::newRow("past the last item") << QByteArray("a") << "down arrow" << 2 << 0;
        QTest::newRow("before the first item") << QByteArray("c") << "up key" << 0 << 0;
    }
    void stepsAsUserPicks() {
        QFETCH(QByteArray, preselect);
        QFETCH(QString, action);
        QFETCH(int, expected);
        QFETCH(int, picks);
        Selector selector;
        fill(selector);
        if (!preselect.isEmpty())
            selector.selectByPrefix(preselect);
        // Created after the preselection, so that only signals from the action itself are counted.
        QSignalSpy spy(&selector, &ListBox::selectionChangedByUser);

        if (action == QLatin1String("down key"))
            QTest::keyClick(&selector, Qt::Key_Down);
        else if (action == QLatin1String("up key"))
            QTest::keyClick(&selector, Qt::Key_Up);
        else if (action == QLatin1String("down arrow"))
            QTest::mouseClick(selector.downArrow(), Qt::LeftButton);
        else if (action == QLatin1String("up arrow"))
            QTest::mouseClick(selector.upArrow(), Qt::LeftButton);
        else {
            // An angle delta of -120 is one notch of a usual wheel, turned towards the user, and
            // should move one row down. The event goes to the viewport, where a real wheel event
            // over the item would arrive, and is handled before sendEvent returns.
            QWheelEvent wheel(QPointF(5, 5), selector.viewport()->mapToGlobal(QPointF(5, 5)),
                              QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(selector.viewport(), &wheel);
        }

        QCOMPARE(spy.count(), picks);
        QCOMPARE(selector.currentRow(), expected);
        QCOMPARE(shownRow(selector), expected);
        // A pick must move the anchor along with the current row; the rows without a pick make no
        // claim about it.
        if (picks)
            QCOMPARE(selector.anchorRow(), expected);
    }

    void mouseClickPicksTheShownItem() {
        Selector selector;
        fill(selector);
        QSignalSpy spy(&selector, &ListBox::selectionChangedByUser);
        // The click lands on c at row 0, which is displayed but not yet selected, so it still
        // counts as one pick.
        QTest::mouseClick(selector.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(selector.currentRow(), 0);
    }

    // Arrows appear from the second item on, and go again when the list is emptied.
    void arrowsShowWhenThereIsSomewhereToGo() {
        Selector selector;
        selector.resize(100, 19);
        selector.show();
        QVERIFY(!selector.arrowsVisible());
        selector.insertItem(0, "only\n");
        QVERIFY(!selector.arrowsVisible());
        selector.insertItem(0, "second\n");
        QVERIFY(selector.arrowsVisible());
        // Row 0 is on show, but nothing is selected yet, so even the up arrow has something to
        // pick.
        QVERIFY(selector.upArrow()->isEnabled());
        selector.clear();
        QVERIFY(!selector.arrowsVisible());

        // Forced to show, the arrows of an empty selector are visible, but the down arrow is
        // disabled.
        selector.setArrowsAlwaysShown(true);
        QVERIFY(selector.arrowsVisible());
        QVERIFY(!selector.downArrow()->isEnabled());
    }
};

QTEST_MAIN(SelectorTest)
#include "selector_test.moc"
