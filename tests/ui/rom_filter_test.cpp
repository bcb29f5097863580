// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The ROM list in a player's hands: the filter field over it, the game
// launched last picked at start, long names whole, and the wheel scrolling
// the window rather than a selector it passes.

#include "platform_expect.h"
#include "ui_fixture.h"

#include "core/product_names.h"
#include "res/resource_ids.h"
#include "ui/layer/list_box.h"
#include "ui/layer/list_filter_field.h"
#include "ui/layer/name_list_model.h"
#include "ui/layer/selector.h"
#include "ui/rom_list/rom_list_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

namespace {

const QStringList kLibrary{
    QStringLiteral("The Legend of Zelda - Link's Awakening (USA).jag"),
    QStringLiteral("Zelda II.jag"),
    QString::fromUtf8("Pok\xc3\xa9mon Red.jag"),
    QStringLiteral("Link Fighter.jag"),
    QStringLiteral("Tetris.jag"),
};

// A main window started over the given ROM images, with a stored emulator
// and, when given, a launch record naming a game's profile.
struct Library {
    // With a profile, the record's game has one holding it.
    explicit Library(UiFixture& fx, const QStringList& images = kLibrary,
                     const QByteArray& lastLaunch = QByteArray(),
                     const QByteArray& extraConfig = QByteArray(),
                     const QByteArray& profile = QByteArray()) {
        fx.makeSettingsFolder();
        fx.writeConfig(extraConfig);
        if (!profile.isEmpty())
            fx.write(QStringLiteral(VELK_SETTINGS_DIR "/") + QString::fromUtf8(lastLaunch),
                     profile);
        fx.writeOptionLists();
        fx.addRoms(images);
        fx.storeLocation(QStringLiteral("/opt/vx/vx.exe"));
        if (!lastLaunch.isEmpty())
            fx.write(QStringLiteral(VELK_SETTINGS_DIR "/last-launch"),
                     QByteArray(VELK_SETTINGS_DIR) + char(QDir::separator().toLatin1()) +
                         lastLaunch);
        dlg = std::make_unique<LauncherWindow>(app.session);
        dlg->show();
        if (!QTest::qWaitForWindowActive(dlg.get()))
            qFatal("main window not shown");
        if (!waitForRomScan(*dlg))
            qFatal("the ROM scan did not end");
        roms = dlg->listBox(ResId::RomList);
        filter = dlg->romFilter();
    }

    // The names the list shows, top to bottom.
    QStringList shown() const {
        QStringList names;
        for (int i = 0; i < roms->model()->rowCount(); ++i)
            names << roms->model()->index(i, 0).data().toString();
        return names;
    }
    QString picked() const {
        return roms->anchorRow() < 0 ? QString() : QString::fromUtf8(roms->text(roms->anchorRow()));
    }
    QString status() const { return dlg->text(ResId::StatusLine); }
    void type(const QString& text) const {
        filter->setFocus();
        filter->selectAll();
        QTest::keyClicks(filter, text);
    }

    LauncherApp app;
    std::unique_ptr<LauncherWindow> dlg;
    ListBox* roms = nullptr;
    ListFilterField* filter = nullptr;
};

} // namespace

class RomFilterTest : public QObject {
    Q_OBJECT

private slots:
    void typingNarrowsTheList_data();
    void typingNarrowsTheList();
    void filteringPicksNothing();
    void keysReachAndLeaveTheField();
    void clearButtonShowsOverText_data();
    void clearButtonShowsOverText();
    void fieldSitsInTheListsArea();
    void rescanKeepsTheFilter();
    void lastLaunchedGamePickedAtStart_data();
    void lastLaunchedGamePickedAtStart();
    void lastLaunchedGameIsTheOneGoSaves();
    void longNamesScrollAndShowWhole();
    void wheelScrollsPastUnfocusedSelectors();
};

void RomFilterTest::typingNarrowsTheList_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("every word, any order") << "link zelda" << QStringList{kLibrary[0]};
    QTest::newRow("one word") << "ZELDA" << QStringList{kLibrary[0], kLibrary[1]};
    // Typed letter by letter, "l" lies within "zelda": the rows stay.
    QTest::newRow("a word within an earlier one")
        << "zelda l" << QStringList{kLibrary[0], kLibrary[1]};
    QTest::newRow("accents ignored") << "pokemon" << QStringList{kLibrary[2]};
    QTest::newRow("no name holds it") << "zelda fighter" << QStringList{};
}

void RomFilterTest::typingNarrowsTheList() {
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    UiFixture fx;
    Library s(fx);
    QStringList all = s.shown();
    QCOMPARE(all.size(), 5);
    s.type(typed);
    QCOMPARE(s.shown(), shown);
    QCOMPARE(s.status(), QStringLiteral("Found 5 ROMS, %1 shown").arg(shown.size()));
    // Escape clears the field, the list shows all again, and the window stays,
    // also at a second Escape in the empty field.
    QTest::keyClick(s.filter, Qt::Key_Escape);
    QCOMPARE(s.filter->text(), QString());
    QCOMPARE(s.shown(), all);
    QCOMPARE(s.status(), QStringLiteral("Found 5 ROMS"));
    QVERIFY(s.dlg->isVisible());
    QTest::keyClick(s.filter, Qt::Key_Escape);
    QVERIFY(s.dlg->isVisible());
}

void RomFilterTest::filteringPicksNothing() {
    UiFixture fx;
    Library s(fx);
    s.type(QStringLiteral("link"));
    QCOMPARE(s.picked(), QString());
    // The first row shown is the current one, picked by nothing but Enter.
    QCOMPARE(s.roms->currentRow(), s.roms->shownRow(0));
    clickItem(*s.roms, 1); // "The Legend of Zelda - Link's Awakening (USA)"
    const QString zelda = kLibrary[0];
    QCOMPARE(s.picked(), zelda);
    const QStringList boxesOfPick = fx.boxes;
    QCOMPARE(boxesOfPick.size(), 2); // the profile named, and that there was none
    const QByteArray profile =
        fx.read(QStringLiteral("VELKcfg/The Legend of Zelda - Link's Awakening (USA).pti"));

    // Narrowed further, still listed: still picked, nothing loaded again.
    s.type(QStringLiteral("link awak"));
    QCOMPARE(s.picked(), zelda);
    QCOMPARE(s.roms->text(s.roms->currentRow()), zelda.toUtf8());
    // Filtered out: the row shown is current, and the status line says
    // which game stays picked.
    s.type(QStringLiteral("tetris"));
    QCOMPARE(s.picked(), QString());
    QCOMPARE(s.roms->text(s.roms->currentRow()), QByteArray("Tetris.jag"));
    QCOMPARE(s.status(), QStringLiteral("Found 5 ROMS, 1 shown; '%1' is picked, hidden by the "
                                        "filter")
                             .arg(zelda));
    // Listed again: selected again, quietly.
    s.type(QStringLiteral("zel"));
    QCOMPARE(s.picked(), zelda);
    QCOMPARE(fx.boxes.size(), boxesOfPick.size());
    QTest::keyClick(s.filter, Qt::Key_Escape);
    QCOMPARE(s.picked(), zelda);
    QCOMPARE(fx.read(QStringLiteral("VELKcfg/The Legend of Zelda - Link's Awakening (USA).pti")),
             profile);
    QCOMPARE(QDir(fx.path(QStringLiteral("VELKcfg"))).entryList(QDir::Files).size(), 1);
}

void RomFilterTest::keysReachAndLeaveTheField() {
    UiFixture fx;
    Library s(fx);
    // Ctrl+F and "/" from anywhere in the window.
    s.roms->setFocus();
    QTest::keyClick(s.roms, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(s.filter->hasFocus());
    s.dlg->button(ResId::Go)->setFocus();
    QTest::keyClick(s.dlg->button(ResId::Go), Qt::Key_Slash);
    QVERIFY(s.filter->hasFocus());
    QCOMPARE(s.filter->text(), QString());
    // With an empty field Down goes into the list, picking nothing; the
    // keypad's Down as well.
    QTest::keyClick(s.filter, Qt::Key_Down);
    QVERIFY(s.roms->hasFocus());
    s.filter->setFocus();
    QTest::keyClick(s.filter, Qt::Key_Down, Qt::KeypadModifier);
    QVERIFY(s.roms->hasFocus());
    // Typed, Down and Up move the current row among those shown, the
    // keypad's as well, picking nothing.
    s.filter->setFocus();
    QTest::keyClicks(s.filter, QStringLiteral("zelda"));
    QCOMPARE(s.roms->currentRow(), s.roms->shownRow(0));
    QTest::keyClick(s.filter, Qt::Key_Down);
    QCOMPARE(s.roms->currentRow(), s.roms->shownRow(1));
    QTest::keyClick(s.filter, Qt::Key_Down, Qt::KeypadModifier);
    QCOMPARE(s.roms->currentRow(), s.roms->shownRow(1)); // the last shown stays
    QTest::keyClick(s.filter, Qt::Key_Up, Qt::KeypadModifier);
    QCOMPARE(s.roms->currentRow(), s.roms->shownRow(0));
    QVERIFY(s.filter->hasFocus());
    QCOMPARE(s.picked(), QString());
    QCOMPARE(fx.boxes, QStringList());
    // In the tab order the field comes before the list, the list's order
    // and view between them.
    s.dlg->button(ResId::ChooseRomDirectory)->setFocus();
    QTest::keyClick(s.dlg->button(ResId::ChooseRomDirectory), Qt::Key_Tab);
    QVERIFY(s.filter->hasFocus());
    QTest::keyClick(s.filter, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), s.dlg->romList()->orderBox());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), s.dlg->romList()->favouritesBox());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(s.roms->hasFocus());
    // Typed in the field, "/" is a letter of the filter.
    s.filter->setFocus();
    QTest::keyClick(s.filter, Qt::Key_Slash);
    QCOMPARE(s.filter->text(), QStringLiteral("zelda/"));
    // Enter there is GO!, with nothing picked here.
    QTest::keyClick(s.filter, Qt::Key_Return);
    QCOMPARE(fx.boxes,
             QStringList{box(QStringLiteral("Error"), QStringLiteral("Must select rom image"))});
}

void RomFilterTest::clearButtonShowsOverText_data() {
    QTest::addColumn<bool>("typed");
    QTest::newRow("typed in the field") << true;
    QTest::newRow("put there without the focus") << false;
}

// The field's clear button shows over any text, however it came, and
// clearing with it shows the whole list again; an empty field shows none.
void RomFilterTest::clearButtonShowsOverText() {
    QFETCH(bool, typed);
    UiFixture fx;
    Library s(fx);
    const auto shownButtons = [&s] {
        QList<QToolButton*> shown;
        for (QToolButton* button : s.filter->findChildren<QToolButton*>()) {
            if (button->isVisible())
                shown << button;
        }
        return shown;
    };
    QVERIFY(shownButtons().isEmpty());
    if (typed)
        s.type(QStringLiteral("zelda"));
    else
        s.filter->setText(QStringLiteral("zelda"));
    QCOMPARE(s.shown().size(), 2);
    const QList<QToolButton*> buttons = shownButtons();
    QCOMPARE(buttons.size(), 1);
    QVERIFY(buttons.first()->isEnabled());
    QVERIFY(s.filter->rect().contains(buttons.first()->geometry()));
    QTest::mouseClick(buttons.first(), Qt::LeftButton);
    QCOMPARE(s.filter->text(), QString());
    QCOMPARE(s.shown().size(), 5);
    QCOMPARE(s.status(), QStringLiteral("Found 5 ROMS"));
}

void RomFilterTest::fieldSitsInTheListsArea() {
    UiFixture fx;
    Library s(fx);
    s.dlg->resize(s.dlg->templateSize());
    QTRY_COMPARE(s.dlg->size(), s.dlg->templateSize());
    // The list keeps its place; the field is inside it, above its rows.
    QCOMPARE(s.roms->geometry(), s.dlg->dialogUnitsToPixels(14, 152, 233, 77));
    const QRect field = s.filter->geometry();
    QVERIFY(s.filter->isVisible());
    QVERIFY(s.roms->geometry().contains(field));
    const QRect rows(s.roms->mapTo(s.roms->parentWidget(), s.roms->viewport()->pos()),
                     s.roms->viewport()->size());
    QVERIFY(field.bottom() < rows.top());
    QVERIFY(rows.height() >= 3 * s.roms->sizeHintForRow(0));
    QVERIFY(!s.filter->accessibleName().isEmpty());
    QVERIFY(!s.filter->placeholderText().isEmpty());
    // It follows the list as the window grows.
    s.dlg->resize(s.dlg->templateSize() + QSize(200, 100));
    QTRY_COMPARE(s.filter->width(), field.width() + 200);
    QCOMPARE(s.filter->geometry().topLeft(), field.topLeft());
}

void RomFilterTest::rescanKeepsTheFilter() {
    UiFixture fx;
    Library s(fx);
    // A pick the filter hides stays the pick through the rescan.
    clickItem(*s.roms, int(itemsOf(*s.roms).indexOf("Tetris.jag")));
    QCOMPARE(s.picked(), kLibrary[4]);
    s.type(QStringLiteral("zelda"));
    fx.addRoms({QStringLiteral("Zelda III.jag")});
    s.dlg->button(ResId::Rescan)->click();
    QVERIFY(waitForRomScan(*s.dlg));
    QCOMPARE(s.filter->text(), QStringLiteral("zelda"));
    QCOMPARE(s.shown(), (QStringList{kLibrary[0], kLibrary[1], QStringLiteral("Zelda III.jag")}));
    QCOMPARE(s.status(),
             QStringLiteral("Found 6 ROMS, 3 shown; 'Tetris.jag' is picked, hidden by the filter"));
    QTest::keyClick(s.filter, Qt::Key_Escape);
    QCOMPARE(s.picked(), kLibrary[4]);
}

void RomFilterTest::lastLaunchedGamePickedAtStart_data() {
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("picked"); // the ROM's number, -1 for none
    QTest::newRow("listed") << QByteArray("game 250.pti") << 250;
    QTest::newRow("no longer listed") << QByteArray("game 999.pti") << -1;
    QTest::newRow("no record") << QByteArray() << -1;
}

void RomFilterTest::lastLaunchedGamePickedAtStart() {
    QFETCH(QByteArray, record);
    QFETCH(int, picked);
    UiFixture fx;
    QStringList roms;
    for (int i = 100; i < 400; ++i)
        roms << QStringLiteral("game %1.jag").arg(i);
    Library s(fx, roms, record);
    // Neither the selection's boxes nor its profile load or write.
    QCOMPARE(fx.boxes, QStringList());
    QCOMPARE(QDir(fx.path(QStringLiteral("VELKcfg"))).entryList(QDir::Files),
             record.isEmpty() ? QStringList() : QStringList{QStringLiteral("last-launch")});
    if (picked < 0) {
        QCOMPARE(s.picked(), QString());
        QCOMPARE(s.roms->currentRow(), -1);
        return;
    }
    QCOMPARE(s.picked(), QStringLiteral("game %1.jag").arg(picked));
    QCOMPARE(s.roms->currentRow(), s.roms->anchorRow());
    const QRect row = s.roms->visualRect(s.roms->model()->index(s.roms->currentRow(), 0));
    QTRY_VERIFY(s.roms->viewport()->rect().contains(row));
}

// Picked at start, the game is the session's: GO! saves its profile with the
// settings vx.ini holds (what its emulator saved since the last GO!, over
// what the profile still has) and the picks made since.
void RomFilterTest::lastLaunchedGameIsTheOneGoSaves() {
    UiFixture fx;
    Library s(fx, {QStringLiteral("one.jag"), QStringLiteral("two.jag")}, "two.pti",
              "width\t\t\t800\n", "width\t\t\t640\nheight\t\t\t480\n");
    QCOMPARE(s.picked(), QStringLiteral("two.jag"));
    QCOMPARE(s.app.settings.width.bytes(), QByteArray("800\n"));
    chooseStandin(fx, *s.dlg);
    Selector* height = s.dlg->selector(ResId::Height);
    height->setFocus();
    QTest::keyClick(height, Qt::Key_Down);
    const QByteArray picked = s.app.settings.height.bytes();
    fx.boxes.clear();
    s.dlg->button(ResId::Go)->click();
    QVERIFY(waitForGo(*s.dlg));
    QCOMPARE(fx.boxes, QStringList());
    QCOMPARE(s.status(), QStringLiteral("Started 'two.jag'"));
    const QByteArray profile = fx.read(QStringLiteral("VELKcfg/two.pti"));
    QVERIFY2(profile.contains(withNativeLineEnds("\nwidth\t\t\t800\n")), profile.constData());
    QVERIFY2(profile.contains(withNativeLineEnds("\nheight\t\t\t" + picked)), profile.constData());
}

void RomFilterTest::longNamesScrollAndShowWhole() {
    UiFixture fx;
    const QString longName =
        QStringLiteral("A Game Whose Name Runs On Far Beyond The Width Of Any ROM List, "
                       "Special Collector's Edition (Europe) (En,Fr,De,Es,It) (Rev 2)");
    Library s(fx, {longName + QStringLiteral(".jag"), QStringLiteral("Short.jag")});
    s.dlg->resize(s.dlg->templateSize());
    QScrollBar* sideways = s.roms->horizontalScrollBar();
    QTRY_VERIFY(sideways->isVisible());
    QVERIFY(sideways->maximum() > 0);
    const auto askTip = [&](int row) {
        const QRect rect = s.roms->visualRect(s.roms->model()->index(row, 0));
        QHelpEvent help(QEvent::ToolTip, rect.center(),
                        s.roms->viewport()->mapToGlobal(rect.center()));
        QApplication::sendEvent(s.roms->viewport(), &help);
    };
    const QString whole = longName + QStringLiteral(".jag");
    askTip(0);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), whole);
    // A name shown whole has no tip (it fades a moment after).
    askTip(1);
    QTRY_VERIFY(!QToolTip::isVisible());
    // Scrolled to its end, the long name is cut at its start: still whole in the tip.
    sideways->setValue(sideways->maximum());
    askTip(0);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), whole);
}

void RomFilterTest::wheelScrollsPastUnfocusedSelectors() {
    UiFixture fx;
    Library s(fx);
    // A window smaller than its controls, so that they scroll.
    s.dlg->setMinimumSize(200, 150);
    s.dlg->resize(400, 200);
    QScrollBar* down = s.dlg->scrollArea()->verticalScrollBar();
    QTRY_VERIFY(down->maximum() > 0);
    Selector* width = s.dlg->selector(ResId::Width);
    s.dlg->scrollArea()->ensureWidgetVisible(width);
    const QByteArray before = s.app.settings.width.bytes();
    const auto turnWheel = [&](int delta) {
        const QPoint at = width->viewport()->rect().center();
        QWheelEvent wheel(at, width->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // As from the window system: only such a wheel event goes on to the
        // parents when a widget leaves it.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(width->viewport(), &wheel);
    };
    s.dlg->button(ResId::Go)->setFocus();
    const int scrolled = down->value();
    turnWheel(-120);
    QCOMPARE(s.app.settings.width.bytes(), before);
    QVERIFY(down->value() > scrolled);
    // With the focus, the wheel steps through the selector's values.
    width->setFocus();
    const int row = width->currentRow();
    turnWheel(row + 1 < width->count() ? -120 : 120);
    QVERIFY(width->currentRow() != row);
    QVERIFY(s.app.settings.width.bytes() != before);
}

QTEST_MAIN(RomFilterTest)
#include "rom_filter_test.moc"
