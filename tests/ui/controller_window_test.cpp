// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The controller configuration window: its 19 selectors, each bound to one
// joypad field, "OK", and the cancel command it ignores.

#include "modal_watch.h"
#include "ui_fixture.h"

#include "core/emulator_ini.h"
#include "core/emulator_settings.h"
#include "res/resource_ids.h"
#include "ui/controller_window.h"
#include "ui/layer/selector.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

namespace {

// Opens the controller window over settings held in memory and checks which fields a pick changes.
// Several cases share one helper that takes a snapshot of the values before the window exists; the
// window hands its picks to a callback that writes them into the settings, and the case compares
// the result with the snapshot. The order of the ids matters here: the data rows pair them by
// position with a table of key names.
const int kPadIds[] = {ResId::PadUp, ResId::PadDown, ResId::PadLeft,   ResId::PadRight, ResId::PadA,
                       ResId::PadB,  ResId::PadC,    ResId::PadOption, ResId::PadPause, ResId::Pad1,
                       ResId::Pad2,  ResId::Pad3,    ResId::Pad4,      ResId::Pad5,     ResId::Pad6,
                       ResId::Pad7,  ResId::Pad8,    ResId::Pad9,      ResId::Pad0};

// Settings whose joypad keys are all "k2\n" (lower case: the list says K2).
EmulatorSettings padSettings() {
    EmulatorSettings settings;
    for (int i = 0; i < kSettingsKeyCount; ++i) {
        if (QByteArray(settingsKeys()[i].name).startsWith("joypad1_"))
            settingsField(settings, i).assign("k2\n");
    }
    settings.sound = "1\n";
    return settings;
}

// The values come in key index order, so before.at(i) and settingsValue(settings, i) speak of the
// same key.
QList<QByteArray> allValues(const EmulatorSettings& settings) {
    QList<QByteArray> values;
    for (int i = 0; i < kSettingsKeyCount; ++i)
        values << settingsValue(settings, i);
    return values;
}

// Picks stored straight into settings, as the session stores them.
ControllerWindow::Pick into(EmulatorSettings& settings) {
    // The callback holds a reference, so the settings must outlive the window it is given to.
    return [&settings](int key, const QByteArray& value) {
        settingsField(settings, key).assign(value);
    };
}

// A scratch directory with the fixture's option lists.
struct ListsFixture : UiFixture {
    ListsFixture() { writeOptionLists(); }
};

// The window open over padSettings(), with the fixture's controls.lst.
struct OpenedController {
    OpenedController() { dlg.show(); }
    bool active() { return QTest::qWaitForWindowActive(&dlg); }

    // The member order is needed: the option lists must exist before the window is built, the
    // snapshot and the callback both use settings, and the tests' structured bindings name the
    // four members in this order.
    ListsFixture fx;
    EmulatorSettings settings = padSettings();
    const QList<QByteArray> before = allValues(settings);
    ControllerWindow dlg{settings, into(settings)};
};

} // namespace

// Each case builds its own fixture, settings and window, so none relies on what another left
// behind.
class ControllerWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the rows of a test by this name: the slot's own name with _data added.
    void pickChangesOnlyItsOwnField_data();
    void pickChangesOnlyItsOwnField();
    void listsReversedAndFocusStoresItemsExactText();
    void onlyOkEndsIt();
    void missingControlsListWarnsWithoutOwner();
    void listIsReadAgainAtEachOpening();
    void overLongPickPreselectedAtNextOpening();
};

void ControllerWindowTest::pickChangesOnlyItsOwnField_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("key");
    const char* keys[] = {"up", "down", "left", "right", "a", "b", "c", "option", "pause", "1",
                          "2",  "3",    "4",    "5",     "6", "7", "8", "9",      "0"};
    // The count must match both tables: row "up" pairs PadUp with joypad1_up, row "0" pairs Pad0
    // with joypad1_0.
    for (int i = 0; i < 19; ++i)
        QTest::newRow(keys[i]) << kPadIds[i] << QByteArray("joypad1_") + keys[i];
}

void ControllerWindowTest::pickChangesOnlyItsOwnField() {
    QFETCH(int, id);
    QFETCH(QByteArray, key);
    OpenedController c;
    QVERIFY(c.active());
    auto& [fx, settings, before, dlg] = c;

    Selector* list = dlg.selector(id);
    list->setFocus();
    // Key events go by focus, hence the wait for an active window and the setFocus first.
    QTest::keyClick(list, Qt::Key_Up); // from K2 up to K3
    dlg.button(ResId::ControllerOk)->setFocus();

    QCOMPARE(list->currentRow(), 0);
    // Checks every key, not just the joypad ones. A second selector storing its item by mistake
    // would show too, as "K2\n" where "k2\n" is expected.
    for (int i = 0; i < kSettingsKeyCount; ++i) {
        const QByteArray expected = settingsKeys()[i].name == key ? "K3\n" : before.at(i);
        QCOMPARE(QByteArray(settingsValue(settings, i)), expected);
    }
}

void ControllerWindowTest::listsReversedAndFocusStoresItemsExactText() {
    OpenedController c;
    QVERIFY(c.active());
    auto& [fx, settings, before, dlg] = c;

    for (int id : kPadIds) {
        QCOMPARE(itemsOf(*dlg.selector(id)), QList<QByteArray>({"K3\n", "K2\n", "K1\n"}));
        // Row 1 is K2, although the field holds "k2\n": the preselection ignores case.
        QCOMPARE(dlg.selector(id)->currentRow(), 1);
    }
    // Nothing touched yet: every field as it was.
    QCOMPARE(settings.joypad1_a.bytes(), QByteArray("k2\n"));

    // Passing focus through the list, with no key or click, is enough to store the item's own
    // spelling.
    dlg.selector(ResId::PadA)->setFocus();
    dlg.button(ResId::ControllerOk)->setFocus();
    QCOMPARE(settings.joypad1_a.bytes(), QByteArray("K2\n"));
    QCOMPARE(settings.joypad1_b.bytes(), QByteArray("k2\n"));
}

void ControllerWindowTest::onlyOkEndsIt() {
    OpenedController c;
    QVERIFY(c.active());
    auto& [fx, settings, before, dlg] = c;

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(dlg.isVisible());
    // Closing the window is a second way to cancel, and is refused like Escape.
    dlg.close();
    QVERIFY(dlg.isVisible());

    QTest::mouseClick(dlg.button(ResId::ControllerOk), Qt::LeftButton);
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(allValues(settings), before);
}

void ControllerWindowTest::missingControlsListWarnsWithoutOwner() {
    // The plain fixture is used instead of ListsFixture, so no controls.lst gets written.
    UiFixture fx;
    EmulatorSettings settings = padSettings();
    const QList<QByteArray> before = allValues(settings);
    QWidget owner;
    ControllerWindow dlg(settings, into(settings), &owner);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));

    // One box in all, not one for each of the 19 selectors.
    QCOMPARE(fx.boxes,
             QStringList({box("Warning", "Unable to open controler list\n 'controls.lst'")}));
    QCOMPARE(fx.boxOwners, QList<QWidget*>({nullptr}));
    for (int id : kPadIds) {
        QCOMPARE(dlg.selector(id)->count(), 0);
        // An empty list has no item to store, so focus must leave the field alone.
        dlg.selector(id)->setFocus();
    }
    dlg.button(ResId::ControllerOk)->click();
    QVERIFY(!dlg.isVisible());
    QCOMPARE(allValues(settings), before);
}

void ControllerWindowTest::listIsReadAgainAtEachOpening() {
    UiFixture fx;
    StartedWindow s(fx);
    QList<QByteArray> seen;
    auto readAndClose = [&](QWidget* modal) {
        auto* controller = qobject_cast<ControllerWindow*>(modal);
        // Some other modal is closed as well, so that the click that opened it can return; seen
        // then lacks its entries and the comparison fails.
        if (!controller)
            return closeModal(modal);
        seen << itemsOf(*controller->selector(ResId::Pad9));
        controller->button(ResId::ControllerOk)->click();
    };

    // Set before the click, because the window is handled while the click is still running.
    whenModalOpens(readAndClose);
    s.dlg->button(ResId::ConfigureControllers)->click();
    fx.write("controls.lst", "Z\n");
    whenModalOpens(readAndClose);
    s.dlg->button(ResId::ConfigureControllers)->click();

    // Both openings add to one list: three entries from the first, then Z from the rewritten file.
    QCOMPARE(seen, QList<QByteArray>({"K3\n", "K2\n", "K1\n", "Z\n"}));
}

// An entry longer than a joypad field is stored cut, goes through vx.ini as
// the next start reads it, and is still the entry shown at the next opening.
void ControllerWindowTest::overLongPickPreselectedAtNextOpening() {
    UiFixture fx;
    // Shown reversed, the long entry is row 1 and KEY_PAGE_UP, a shorter entry with the same
    // beginning, is row 0.
    fx.write("controls.lst", "KEY_UP\nKEY_PAGE_UP_OR_WHATEVER\nKEY_PAGE_UP\n");
    EmulatorSettings settings = padSettings();
    {
        ControllerWindow dlg(settings, into(settings));
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        Selector* up = dlg.selector(ResId::PadUp);
        QCOMPARE(up->text(1), QByteArray("KEY_PAGE_UP_OR_WHATEVER\n"));
        clickItem(*up, 1);
        // The cut keeps 14 characters and still ends the value with its line end.
        QCOMPARE(settings.joypad1_up.bytes(), QByteArray("KEY_PAGE_UP_OR\n"));
    }

    QVERIFY(writeEmulatorIni(settings, fx.path("vx.ini")));
    // Fresh settings, so the value can only come from the file.
    EmulatorSettings next;
    QVERIFY(readEmulatorIni(next, fx.path("vx.ini")));
    ControllerWindow dlg(next, into(next));
    // The window is not shown here: building it already selects the row. The cut text must lead to
    // row 1, not to KEY_PAGE_UP at row 0.
    QCOMPARE(dlg.selector(ResId::PadUp)->currentRow(), 1);
    QCOMPARE(dlg.selector(ResId::PadDown)->currentRow(), -1); // k2 is in no entry
}

QTEST_MAIN(ControllerWindowTest)
#include "controller_window_test.moc"
