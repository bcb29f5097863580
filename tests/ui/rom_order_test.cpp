// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The ROM list's orders by play and its favourites, through the main window:
// the play history and the favourites as files in the emulator folder, the
// order and view chosen with their controls and kept for the next window.

#include "platform_expect.h"
#include "ui_fixture.h"

#include "res/resource_ids.h"
#include "services/emulator_process.h"
#include "standin.h"
#include "ui/layer/list_box.h"
#include "ui/layer/list_filter_field.h"
#include "ui/rom_list/rom_list_panel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QIcon>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// The games beside the fixture's own: played in this order of time, charlie
// most often, delta never.
const QStringList kGames = {QStringLiteral("alpha.jag"), QStringLiteral("bravo.jag"),
                            QStringLiteral("charlie.jag"), QStringLiteral("delta.jag")};

const QByteArray kHistory =
    "2027-01-01T10:00:00.000Z\t2027-01-01T11:00:00.000Z\texit 0\talpha.jag\n"
    "2027-01-02T10:00:00.000Z\t2027-01-02T10:01:00.000Z\texit 0\tcharlie.jag\n"
    "2027-01-02T11:00:00.000Z\t2027-01-02T11:01:00.000Z\texit 0\tcharlie.jag\n"
    "2027-01-02T12:00:00.000Z\t2027-01-02T12:01:00.000Z\texit 0\tcharlie.jag\n"
    "2027-01-03T10:00:00.000Z\t2027-01-03T10:01:00.000Z\texit 0\tbravo.jag\n";

// The rows the list shows, top to bottom.
QList<QByteArray> shownOf(const ListBox& list) {
    QList<QByteArray> shown;
    for (int at = 0; at < list.shownCount(); ++at)
        shown << list.text(list.shownRow(at));
    return shown;
}

QList<QByteArray> names(const char* spaced) {
    return QByteArray(spaced).split(' ');
}

// Chooses an order with the keyboard, as a user in the order box would.
void chooseOrder(RomListPanel& roms, int index) {
    QComboBox* box = roms.orderBox();
    box->setFocus();
    while (box->currentIndex() < index)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > index)
        QTest::keyClick(box, Qt::Key_Up);
}

// A window over the fixture's ROMs and the games above, with their history.
struct PlayedWindow {
    explicit PlayedWindow(UiFixture& fx, const QByteArray& history = kHistory) : started(fx) {
        fx.addRoms(kGames);
        fx.write(QStringLiteral("VELKcfg/play-history"), history);
        started.dlg->button(ResId::Rescan)->click();
        if (!waitForRomScan(*started.dlg))
            qFatal("the ROM scan did not end");
        fx.boxes.clear();
    }
    RomListPanel& roms() const { return *started.dlg->romList(); }
    ListBox& list() const { return *started.dlg->listBox(ResId::RomList); }

    StartedWindow started;
};

} // namespace

class RomOrderTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { setEmulatorWaiter(QString(), QString()); }
    void ordersByPlay_data();
    void ordersByPlay();
    void orderAndViewKeptForTheNextWindow();
    void favouriteToggled_data();
    void favouriteToggled();
    void doubleClickStartsGameNotYetPicked();
    void clickWaitingForSecondClick_data();
    void clickWaitingForSecondClick();
};

void RomOrderTest::ordersByPlay_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QList<QByteArray>>("shown");
    QTest::newRow("name") << 0 << QString()
                          << names("alpha.jag bravo.jag charlie.jag delta.jag one.jag two.jag");
    QTest::newRow("last played")
        << 1 << QString() << names("bravo.jag charlie.jag alpha.jag delta.jag one.jag two.jag");
    // As often: the longer time first.
    QTest::newRow("most played")
        << 2 << QString() << names("charlie.jag alpha.jag bravo.jag delta.jag one.jag two.jag");
    QTest::newRow("last played, filtered")
        << 1 << QStringLiteral("l") << names("charlie.jag alpha.jag delta.jag");
    QTest::newRow("most played, filtered") << 2 << QStringLiteral("a v") << names("bravo.jag");
}

void RomOrderTest::ordersByPlay() {
    QFETCH(int, order);
    QFETCH(QString, filter);
    QFETCH(QList<QByteArray>, shown);
    UiFixture fx;
    PlayedWindow w(fx);
    pickItem(w.list(), "two.jag");
    fx.boxes.clear();
    chooseOrder(w.roms(), order);
    if (!filter.isEmpty()) {
        QTest::keyClicks(w.started.dlg->romFilter(), filter);
        QTRY_VERIFY(!w.started.dlg->romFilter()->isSearching());
    }
    QCOMPARE(shownOf(w.list()), shown);
    // The pick is the same game whatever the order; no box shows.
    QCOMPARE(w.list().text(w.list().pickedRow()), QByteArray("two.jag"));
    QCOMPARE(fx.boxes, QStringList());
    // Filtering the status line counts what is shown.
    if (!filter.isEmpty())
        QVERIFY2(w.started.dlg->text(ResId::StatusLine)
                     .startsWith(QStringLiteral("Found 6 ROMS, %1 shown").arg(shown.size())),
                 qPrintable(w.started.dlg->text(ResId::StatusLine)));
}

// The order and view chosen come back with the next window, which orders
// the new scan by them; a game played since moves up.
void RomOrderTest::orderAndViewKeptForTheNextWindow() {
    UiFixture fx;
    {
        PlayedWindow w(fx);
        chooseOrder(w.roms(), 2);
        QTest::keyClick(w.roms().favouritesBox(), Qt::Key_Space);
        QVERIFY(w.roms().isFavouritesOnly());
        QCOMPARE(shownOf(w.list()), QList<QByteArray>());
        QTest::keyClick(w.roms().favouritesBox(), Qt::Key_Space);
    }
    PlayedWindow again(fx, kHistory + "2027-01-04T10:00:00.000Z\t2027-01-04T14:00:00.000Z\texit "
                                      "0\tdelta.jag\n");
    QCOMPARE(again.roms().orderBox()->currentIndex(), 2);
    QCOMPARE(again.roms().orderBox()->currentText(), QStringLiteral("Most played"));
    QVERIFY(!again.roms().isFavouritesOnly());
    QCOMPARE(shownOf(again.list()),
             names("charlie.jag delta.jag alpha.jag bravo.jag one.jag two.jag"));
}

void RomOrderTest::favouriteToggled_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("Ctrl+D") << false;
    QTest::newRow("context menu") << true;
}

void RomOrderTest::favouriteToggled() {
    QFETCH(bool, byMenu);
    UiFixture fx;
    PlayedWindow w(fx);
    ListBox& list = w.list();
    const auto toggle = [&] {
        if (!byMenu) {
            QTest::keyClick(&list, Qt::Key_D, Qt::ControlModifier);
            return;
        }
        // The list's menu, as the Menu key opens it; its first item.
        QTimer::singleShot(0, [] {
            QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
            QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QCOMPARE(menu->actions().first()->text(), QStringLiteral("Favourite"));
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(4, 4),
                                  list.viewport()->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(&list, &menuKey);
    };
    const auto rowOf = [&list](const QByteArray& game) {
        return list.model()->index(list.shownPosition(list.items().indexOf(game)), 0);
    };
    pickItem(list, "charlie.jag");
    pickItem(list, "bravo.jag");
    list.setFocus();
    toggle();
    QTRY_COMPARE(fx.read(QStringLiteral("VELKcfg/favourites")), withNativeLineEnds("bravo.jag\n"));
    // Marked with a star, named as before.
    const QModelIndex bravo = rowOf("bravo.jag");
    QCOMPARE(bravo.data().toString(), QStringLiteral("bravo.jag"));
    QVERIFY(!bravo.data(Qt::DecorationRole).value<QIcon>().isNull());
    QCOMPARE(bravo.data(Qt::AccessibleDescriptionRole).toString(), QStringLiteral("Favourite"));
    QCOMPARE(rowOf("charlie.jag").data(Qt::AccessibleDescriptionRole).toString(), QString());
    QVERIFY(w.roms().favouriteAction()->isChecked());
    pickItem(list, "alpha.jag");
    fx.boxes.clear();
    list.setFocus();
    toggle();
    QTRY_COMPARE(fx.read(QStringLiteral("VELKcfg/favourites")),
                 withNativeLineEnds("alpha.jag\nbravo.jag\n"));

    // Favourites only, within the order chosen; the status line counts them.
    chooseOrder(w.roms(), 1);
    QTest::keyClick(w.roms().favouritesBox(), Qt::Key_Space);
    QCOMPARE(shownOf(list), names("bravo.jag alpha.jag"));
    QVERIFY2(w.started.dlg->text(ResId::StatusLine).startsWith("Found 6 ROMS, 2 shown"),
             qPrintable(w.started.dlg->text(ResId::StatusLine)));
    // Unmarked, a game leaves that view at once.
    list.setFocus();
    toggle();
    QTRY_COMPARE(fx.read(QStringLiteral("VELKcfg/favourites")), withNativeLineEnds("bravo.jag\n"));
    QCOMPARE(shownOf(list), names("bravo.jag"));
    QCOMPARE(fx.boxes, QStringList());
    QCOMPARE(list.text(list.pickedRow()), QByteArray("alpha.jag"));
    QVERIFY2(
        w.started.dlg->text(ResId::StatusLine).contains("'alpha.jag' is picked, not a favourite"),
        qPrintable(w.started.dlg->text(ResId::StatusLine)));

    // A new window marks them again, in the view left.
    w.started.dlg.reset();
    PlayedWindow again(fx);
    QCOMPARE(shownOf(again.list()), names("bravo.jag"));
    QVERIFY(again.list().isRowMarked(again.list().items().indexOf("bravo.jag")));
}

// The pick's box comes after the double-click, not between its clicks
// (where a box on the screen would take the second click), and the game
// starts.
void RomOrderTest::doubleClickStartsGameNotYetPicked() {
    UiFixture fx;
    setEmulatorWaiter(waiterPath(), recorderHostPath());
    const QString record = fx.standinRecord();
    StartedWindow s(fx);
    chooseStandin(fx, *s.dlg);
    fx.boxes.clear();
    ListBox& list = *s.dlg->listBox(ResId::RomList);
    QList<qsizetype> boxesAtPress;
    struct PressWatch : QObject {
        PressWatch(UiFixture& fx, QList<qsizetype>& seen) : fx_(fx), seen_(seen) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::MouseButtonPress ||
                event->type() == QEvent::MouseButtonDblClick)
                seen_ << fx_.boxes.size();
            return false;
        }
        UiFixture& fx_;
        QList<qsizetype>& seen_;
    } watch(fx, boxesAtPress);
    list.viewport()->installEventFilter(&watch);
    doubleClickItem(list, int(itemsOf(list).indexOf("two.jag")));
    list.viewport()->removeEventFilter(&watch);
    QVERIFY(boxesAtPress.size() >= 2);
    QCOMPARE(boxesAtPress.count(0), boxesAtPress.size());
    const QString profile = QDir::toNativeSeparators(QStringLiteral("VELKcfg/two.pti"));
    QCOMPARE(fx.boxes, (QStringList{box(QStringLiteral("Loading game specific INI"), profile),
                                    box(QStringLiteral("No saved INI found"), profile)}));
    QVERIFY(waitForGo(*s.dlg));
    const StandinRecord started = waitForStandinRecord(record);
    QVERIFY(started.found);
    QVERIFY2(started.arguments.join(' ').contains("two.jag"),
             qPrintable(started.arguments.join(' ')));
}

void RomOrderTest::clickWaitingForSecondClick_data() {
    QTest::addColumn<bool>("closed");
    QTest::newRow("Tab to the next control: picked at once") << false;
    QTest::newRow("Escape closes the window: never picked") << true;
}

// A click's pick waits for a second click, but not past what the user does next.
void RomOrderTest::clickWaitingForSecondClick() {
    QFETCH(bool, closed);
    UiFixture fx;
    StartedWindow s(fx);
    ListBox& list = *s.dlg->listBox(ResId::RomList);
    list.setFocus();
    const QModelIndex two = list.model()->index(int(itemsOf(list).indexOf("two.jag")), 0);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(two).center());
    QVERIFY(list.isPickPending());
    QCOMPARE(fx.boxes, QStringList());
    QTest::keyClick(&list, closed ? Qt::Key_Escape : Qt::Key_Tab);
    if (closed) {
        QVERIFY(!s.dlg->isVisible());
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        QCOMPARE(fx.boxes, QStringList());
        QVERIFY(!fx.exists(QStringLiteral("VELKcfg/two.pti")));
    } else {
        QVERIFY(!list.isPickPending());
        QCOMPARE(fx.boxes.size(), 2);
        QCOMPARE(list.text(list.pickedRow()), QByteArray("two.jag"));
    }
}

QTEST_MAIN(RomOrderTest)
#include "rom_order_test.moc"
