// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "res/dialog_templates.h"
#include "res/resource_ids.h"
#include "ui/layer/anchor_layout.h"
#include "ui/layer/dialog_units.h"
#include "ui/layer/list_box.h"
#include "ui/layer/selector.h"
#include "ui/layer/template_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

// A small template with the styles the builder treats specially.
static const DialogTemplate& fixtureTemplate() {
    // Static, so the reference stays valid for as long as a dialog uses it. The two labels share
    // one text and differ only in NoPrefix, the font family is one that should not exist, and no
    // push button is present, which leaves Enter without a default button to click.
    static const DialogTemplate tmpl{
        7,
        "Fixture",
        120,
        60,
        "No Such Font Family",
        8,
        false,
        {
            {10, ControlKind::Label, "Fish && &Chips", 4, 4, 100, 8, StyleNone},
            {11, ControlKind::Label, "Fish && &Chips", 4, 14, 100, 8, NoPrefix},
            {12, ControlKind::CheckBox, "Settings per game", 4, 24, 46, 25, Multiline | TabStop},
            {13, ControlKind::EditField, "", 60, 24, 50, 12, Disabled},
        },
    };
    return tmpl;
}

// A template small enough for any screen, with a control that follows the
// bottom right corner and one that takes the extra width.
static const DialogTemplate& anchoredTemplate() {
    // The field keeps its distance to the left, right and top edges, so it widens; the button
    // keeps its size and moves with the corner.
    static const DialogTemplate tmpl{
        8,
        "Anchored",
        120,
        60,
        nullptr,
        8,
        false,
        {
            {20, ControlKind::EditField, "", 4, 4, 100, 12, StyleNone,
             AnchorLeft | AnchorRight | AnchorTop},
            {21, ControlKind::PushButton, "OK", 66, 40, 50, 14, TabStop, AnchorBottomRight},
        },
    };
    return tmpl;
}

// Lists the ids of the controls Tab would stop at, in order, starting from firstId. The focus
// chain is a ring that also runs through widgets the template does not list, such as the inner
// parts of a list, so the walk passes over these and ends when it is back at its start. firstId
// must belong to a control of the dialog.
static QList<int> tabChainIds(const TemplateDialog& dialog, int firstId) {
    QHash<QWidget*, int> ids;
    // controlAt() returns null past the last row, which ends the loop; its rows match those of the
    // template's controls.
    for (int row = 0; QWidget* w = dialog.controlAt(row); ++row)
        ids.insert(w, dialog.dialogTemplate().controls[std::size_t(row)].id);
    QList<int> chain;
    QWidget* first = dialog.control(firstId);
    QWidget* w = first;
    do {
        // Disabled controls and those without tab focus stay in Qt's chain, though Tab skips them,
        // so they are left out here.
        if (ids.contains(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled())
            chain << ids.value(w);
        w = w->nextInFocusChain();
    } while (w != first);
    return chain;
}

// Checks the way from a template to a working dialog: units are converted to pixels, controls are
// built, named and ordered, and AnchorLayout then places them. Small fixtures cover special styles
// and resizing, while the real window templates pin texts, ids and tab order, so a change to those
// templates may need the expected values here changed with it. Tests that depend on focus or keys
// first wait until the dialog is active.
class TemplateDialogTest : public QObject {
    Q_OBJECT

private slots:
    // The product is divided with rounding to the nearest whole number: 5 * 3 / 4 = 3.75 gives 4,
    // 6 * 3 / 4 = 4.5 gives 5, and -4.5 gives -5. Plain integer division would give 3, 4 and -4.
    void mulDivRoundsHalvesAway_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("expected");
        QTest::newRow("below half") << 5 << 3 << 4 << 4;
        QTest::newRow("half up") << 6 << 3 << 4 << 5;
        QTest::newRow("negative half") << -6 << 3 << 4 << -5;
        QTest::newRow("exact") << 8 << 13 << 8 << 13;
    }
    void mulDivRoundsHalvesAway() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(int, expected);
        QCOMPARE(mulDiv(a, b, c), expected);
    }

    // Horizontal units are quarters of the base width, vertical ones eighths of the base height.
    // For "GO!" the left edge is 397 * 6 / 4 = 595.5, so 596, and the right edge 447 * 6 / 4 =
    // 670.5, so 671, which makes it 75 wide. The top is 383.5, so 384, and the bottom 407.875, so
    // 408, which makes it 24 high.
    void dialogUnitsConvertEdges_data() {
        QTest::addColumn<QRect>("units");
        QTest::addColumn<QRect>("pixels");
        // Base units 6 x 13: "GO!" and the ROM list of the main window.
        QTest::newRow("GO!") << QRect(397, 236, 50, 15) << QRect(596, 384, 75, 24);
        QTest::newRow("ROM list") << QRect(14, 152, 233, 77) << QRect(21, 247, 350, 125);
    }
    void dialogUnitsConvertEdges() {
        QFETCH(QRect, units);
        QFETCH(QRect, pixels);
        const DialogBaseUnits base{6, 13};
        QCOMPARE(dialogUnitsToPixels(base, units.x(), units.y(), units.width(), units.height()),
                 pixels);
        // Rectangles that touch in dialog units still touch in pixels.
        const QRect next = dialogUnitsToPixels(base, units.x() + units.width(), units.y(), 7, 3);
        // QRect::right() is the last pixel inside, so the neighbour has to start one further on,
        // with neither gap nor overlap.
        QCOMPARE(next.left(), pixels.right() + 1);
    }

    void proportionsHoldAtAnyFontSize_data() {
        QTest::addColumn<int>("templateId");
        QTest::newRow("main window") << ResId::MainWindow;
        QTest::newRow("controller window") << ResId::ControllerWindow;
        QTest::newRow("about box") << ResId::AboutBox;
    }
    void proportionsHoldAtAnyFontSize() {
        QFETCH(int, templateId);
        // An id other than the main window's or the about box's selects the controller window.
        const DialogTemplate& tmpl = templateId == ResId::MainWindow ? mainWindowTemplate()
                                     : templateId == ResId::AboutBox ? aboutBoxTemplate()
                                                                     : controllerWindowTemplate();
        TemplateDialog dialog(tmpl);
        int smallWidth = 0;
        // The small size has to come first, as the second pass compares its width with the one
        // kept from the first.
        for (int pointSize : {8, 16}) {
            QFont font = dialog.font();
            font.setPointSize(pointSize);
            dialog.setFont(font);
            const QSize size = dialog.size();
            // Equal minimum and maximum sizes keep the user from resizing the dialog; both must
            // follow the new font, or the dialog would be held at its old size.
            QCOMPARE(dialog.minimumSize(), size);
            QCOMPARE(dialog.maximumSize(), size);
            if (pointSize == 8)
                smallWidth = size.width();
            else
                QVERIFY2(size.width() > smallWidth * 3 / 2, "the layout follows the font");
            for (std::size_t row = 0; row < tmpl.controls.size(); ++row) {
                const ControlTemplate& c = tmpl.controls[row];
                const QRect g = dialog.controlAt(int(row))->geometry();
                // Each edge sits where its share of the dialog puts it, to a pixel;
                // a control with a text may have grown beyond it, for the text.
                const double left = g.left() - c.x * size.width() / double(tmpl.width);
                const double top = g.top() - c.y * size.height() / double(tmpl.height);
                // QRect::right() and bottom() are inside the rectangle, so 1 is added to compare
                // outer edges.
                const double right =
                    g.right() + 1 - (c.x + c.width) * size.width() / double(tmpl.width);
                const double bottom =
                    g.bottom() + 1 - (c.y + c.height) * size.height() / double(tmpl.height);
                const bool mayGrow = c.kind == ControlKind::Label ||
                                     c.kind == ControlKind::CheckBox ||
                                     c.kind == ControlKind::PushButton;
                // Holds for every kind: a control may start early or end late, but must cover its
                // share of the dialog. The tolerance of 1.5 leaves room for the rounding of both
                // the edge and the dialog size.
                QVERIFY(left <= 1.5 && top <= 1.5 && right >= -1.5 && bottom >= -1.5);
                // Kinds that do not grow for a text must match from both sides.
                if (!mayGrow)
                    QVERIFY(qAbs(left) <= 1.5 && qAbs(top) <= 1.5 && qAbs(right) <= 1.5 &&
                            qAbs(bottom) <= 1.5);
            }
        }
    }

    // Controls are found by names that say what they are; no two share one.
    void objectNamesComeFromIds_data() {
        QTest::addColumn<int>("templateId");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("button") << ResId::MainWindow << ResId::Go << QStringLiteral("goButton");
        QTest::newRow("list") << ResId::MainWindow << ResId::RomList << QStringLiteral("romList");
        QTest::newRow("check box")
            << ResId::MainWindow << ResId::Sound << QStringLiteral("soundCheck");
        QTest::newRow("field") << ResId::MainWindow << ResId::ExePathField
                               << QStringLiteral("exePathField");
        QTest::newRow("selector") << ResId::MainWindow << ResId::Frequency
                                  << QStringLiteral("frequencySelector");
        QTest::newRow("status line")
            << ResId::MainWindow << ResId::StatusLine << QStringLiteral("statusLine");
        QTest::newRow("same id, other window")
            << ResId::ControllerWindow << ResId::PadDown << QStringLiteral("padDownSelector");
        QTest::newRow("OK") << ResId::ControllerWindow << ResId::ControllerOk
                            << QStringLiteral("controllerOkButton");
        QTest::newRow("label") << ResId::AboutBox << ResId::AboutVersionText
                               << QStringLiteral("aboutVersionText");
    }
    void objectNamesComeFromIds() {
        QFETCH(int, templateId);
        QFETCH(int, id);
        QFETCH(QString, name);
        const DialogTemplate& tmpl = templateId == ResId::MainWindow ? mainWindowTemplate()
                                     : templateId == ResId::AboutBox ? aboutBoxTemplate()
                                                                     : controllerWindowTemplate();
        TemplateDialog dialog(tmpl);
        QCOMPARE(dialog.control(id)->objectName(), name);
        // Finding the same widget by its name shows that no other child is met first under that
        // name.
        QCOMPARE(dialog.findChild<QWidget*>(name), dialog.control(id));
        QSet<QString> names;
        for (std::size_t row = 0; row < tmpl.controls.size(); ++row) {
            const QString each = dialog.controlAt(int(row))->objectName();
            // The id -1 marks a control without an identity of its own. Exactly these have no
            // name, and as several may exist, empty names are left out of the check for
            // duplicates.
            QCOMPARE(each.isEmpty(), tmpl.controls[row].id == -1);
            QVERIFY2(each.isEmpty() || !names.contains(each), qPrintable(each));
            names.insert(each);
        }
    }

    // The main window can be minimized but not maximized; the controller window can be neither.
    void windowFrames() {
        TemplateDialog main(mainWindowTemplate());
        QCOMPARE(main.windowTitle(), QStringLiteral("Galedrift Front-End"));
        QVERIFY(main.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(main.windowFlags() & Qt::WindowMaximizeButtonHint));
        TemplateDialog controller(controllerWindowTemplate());
        QCOMPARE(controller.windowTitle(), QStringLiteral("Controller Configuration"));
        QVERIFY(!(controller.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(controller.windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    void mainWindowControls() {
        TemplateDialog dialog(mainWindowTemplate());
        // Pins the number of controls, so adding or removing a row in the template must be matched
        // here.
        QCOMPARE(dialog.dialogTemplate().controls.size(), std::size_t(41));
        QVERIFY(dialog.button(ResId::Go)->isDefault());
        QVERIFY(!dialog.button(ResId::About)->isDefault());
        // The About button can still be clicked, but Tab does not stop at it.
        QVERIFY(!(dialog.button(ResId::About)->focusPolicy() & Qt::TabFocus));
        for (int id :
             {ResId::ExePathField, ResId::RomDirField, ResId::EepromField, ResId::BootromField})
            QVERIFY(!dialog.editField(id)->isEnabled());
        QVERIFY(dialog.listBox(ResId::RomList)->isSorted());
        QVERIFY(dialog.selector(ResId::Frequency));
        QVERIFY(dialog.label(ResId::StatusLine));
        // Group boxes drawn later in the template stay beneath the controls they frame.
        QCheckBox* sound = dialog.checkBox(ResId::Sound);
        QCOMPARE(dialog.childAt(sound->geometry().center()), sound);
    }

    void tabOrderFollowsTemplate() {
        TemplateDialog main(mainWindowTemplate());
        // The path fields are absent because they are disabled, and About because it has no tab
        // focus.
        const QList<int> mainChain{ResId::Go,
                                   ResId::Cancel,
                                   ResId::ChooseExecutable,
                                   ResId::Sound,
                                   ResId::Dsp,
                                   ResId::Fullscreen,
                                   ResId::ShowFps,
                                   ResId::BootFromBootrom,
                                   ResId::ChooseRomDirectory,
                                   ResId::RomList,
                                   ResId::IncludeZipped,
                                   ResId::Rescan,
                                   ResId::Frequency,
                                   ResId::BufferSize,
                                   ResId::Latency,
                                   ResId::ChooseEeprom,
                                   ResId::ChooseBootrom,
                                   ResId::ConfigureControllers,
                                   ResId::Width,
                                   ResId::Height,
                                   ResId::SettingsPerGame};
        QCOMPARE(tabChainIds(main, ResId::Go), mainChain);

        TemplateDialog controller(controllerWindowTemplate());
        QList<int> controllerChain{ResId::ControllerOk};
        // Relies on the ids from PadUp to PadPause being consecutive and in tab order; renumbering
        // them changes what is expected here.
        for (int id = ResId::PadUp; id <= ResId::PadPause; ++id)
            controllerChain << id;
        QCOMPARE(tabChainIds(controller, ResId::ControllerOk), controllerChain);
    }

    void focusStartsOnFirstTabStop() {
        TemplateDialog dialog(mainWindowTemplate());
        dialog.show();
        // focusWidget() is null while no window of the application is active, hence the wait.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget(), dialog.button(ResId::Go));
    }

    void textsAndStyles() {
        TemplateDialog dialog(fixtureTemplate());
        // With prefixes read, "&&" stands for one "&", and the single "&" before "Chips" is a
        // marker that is not shown.
        QCOMPARE(dialog.label(10)->text(), QStringLiteral("Fish & Chips"));
        // The second captions the field: as its buddy it reads markers, so its
        // text doubles each "&" it shows.
        QCOMPARE(dialog.label(11)->buddy(), dialog.editField(13));
        // NoPrefix shows "Fish && &Chips" as written. Doubling turns its "&&" into four and its
        // single "&" into two.
        QCOMPARE(dialog.label(11)->text(), QStringLiteral("Fish &&&& &&Chips"));
        // A check box too narrow for its words wraps them, and keeps its text.
        QVERIFY(dialog.checkBox(12)->text().contains(QLatin1Char('\n')));
        QCOMPARE(dialog.text(12), QStringLiteral("Settings per game"));
        // The text comes back exactly as set, trailing line break included, and setting it does
        // not enable the field.
        dialog.setText(13, QStringLiteral("C:\\roms\n"));
        QCOMPARE(dialog.text(13), QStringLiteral("C:\\roms\n"));
        QVERIFY(!dialog.editField(13)->isEnabled());
        // Lookups return null for an unknown id, and also when the control exists but is of
        // another kind: 12 is a check box, not a button.
        QVERIFY(!dialog.control(99));
        QVERIFY(!dialog.button(12));
        dialog.setChecked(12, true);
        QVERIFY(dialog.isChecked(12));
    }

    void enterWithoutDefaultButtonAccepts() {
        TemplateDialog dialog(fixtureTemplate());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        // No button can take the key, so the dialog accepts and closes.
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(accepted.count(), 1);
        QVERIFY(!dialog.isVisible());
    }

    // Each control follows the edges its row is anchored to, by the room the
    // layout has beyond its design size; with less room nothing moves.
    void anchorsShareTheExtraRoom_data() {
        QTest::addColumn<unsigned>("anchor");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<QRect>("expected");
        const QRect design(15, 26, 30, 13); // (10, 16, 20, 8) at base units 6 x 13
        // The room is added to the design size of 150 x 130 pixels, giving a surface of 250 x 180.
        // An edge anchored right or bottom moves by 100 or 50; anchoring opposite edges stretches
        // the control instead.
        const QSize more(100, 50);
        QTest::newRow("top left") << unsigned(AnchorTopLeft) << more << design;
        QTest::newRow("top right") << unsigned(AnchorTopRight) << more << design.translated(100, 0);
        QTest::newRow("bottom right")
            << unsigned(AnchorBottomRight) << more << design.translated(100, 50);
        QTest::newRow("wide") << unsigned(AnchorLeft | AnchorRight | AnchorTop) << more
                              << design.adjusted(0, 0, 100, 0);
        QTest::newRow("stretch") << unsigned(AnchorLeft | AnchorRight | AnchorTop | AnchorBottom)
                                 << more << design.adjusted(0, 0, 100, 50);
        // The surface is only 110 x 110 here. Following the corner would move the control by (-40,
        // -20) over its neighbours, so the shortfall counts as no room at all.
        QTest::newRow("less room") << unsigned(AnchorBottomRight) << QSize(-40, -20) << design;
    }
    void anchorsShareTheExtraRoom() {
        QFETCH(unsigned, anchor);
        QFETCH(QSize, room);
        QFETCH(QRect, expected);
        QWidget surface;
        auto* layout = new AnchorLayout(&surface);
        layout->setDesignSize(QSize(100, 80));
        layout->setBaseUnits({6, 13});
        auto* control = new QWidget;
        layout->addControl(control, QRect(10, 16, 20, 8), anchor);
        // 100 * 6 / 4 = 150 and 80 * 13 / 8 = 130.
        QCOMPARE(layout->designPixels(), QSize(150, 130));
        surface.resize(layout->designPixels() + room);
        // The surface is never shown, so the layout is run by hand rather than left to a later
        // event.
        layout->activate();
        QCOMPARE(control->geometry(), expected);
    }

    // The controls are placed once before the dialog shows; showing it at the
    // size it has places nothing again, and a new size places them once.
    void placedOnceUntilResized_data() {
        QTest::addColumn<bool>("resizable");
        QTest::newRow("fixed") << false;
        QTest::newRow("resizable") << true;
    }
    void placedOnceUntilResized() {
        QFETCH(bool, resizable);
        // Construction has to finish the placing, since the geometry is read right after it,
        // before the dialog shows.
        TemplateDialog dialog(anchoredTemplate(), nullptr,
                              resizable ? TemplateDialog::Resizable : TemplateDialog::FixedSize);
        auto* layout = dialog.findChild<AnchorLayout*>();
        QVERIFY(layout);
        const QRect okBefore = dialog.button(21)->geometry();
        const QRect fieldBefore = dialog.editField(20)->geometry();
        // Attached after construction, so the first placing is not counted and any signal seen
        // from here on is a repeat.
        QSignalSpy placed(layout, &AnchorLayout::placed);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Lets layout requests that are still queued run, so that a late second placing would be
        // caught.
        QCoreApplication::processEvents();
        QCOMPARE(placed.count(), 0);
        QCOMPARE(dialog.button(21)->geometry(), okBefore);
        if (!resizable)
            return;
        dialog.resize(dialog.size() + QSize(40, 30));
        // One resize must give one placing; the check polls because the resize may be handled by a
        // later event.
        QTRY_COMPARE(placed.count(), 1);
        // The button moves by the whole growth, while the field gains the 40 pixels in width and
        // ignores the 30 in height.
        QCOMPARE(dialog.button(21)->geometry(), okBefore.translated(40, 30));
        QCOMPARE(dialog.editField(20)->geometry(), fieldBefore.adjusted(0, 0, 40, 0));
    }

    // A resizable dialog that fits has nothing that scrolls; made smaller
    // than its template while shown (as on a move to a smaller screen), its
    // controls scroll, in their places, shown, the keyboard focus kept.
    void scrollsOnceSmallerThanItsTemplate() {
        TemplateDialog dialog(anchoredTemplate(), nullptr, TemplateDialog::Resizable);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The scroll area comes into being only when it is needed.
        QVERIFY(!dialog.findChild<QScrollArea*>());
        QPushButton* ok = dialog.button(21);
        const QRect placed = ok->geometry();
        ok->setFocus();
        QTRY_VERIFY(ok->hasFocus());
        // The minimum must be lowered first, as resize() never goes below it and the dialog would
        // otherwise keep its template's size.
        dialog.setMinimumSize(40, 30);
        dialog.resize(dialog.templateSize() / 2);
        QTRY_COMPARE(dialog.size(), dialog.templateSize() / 2);
        auto* scroll = dialog.findChild<QScrollArea*>();
        QVERIFY(scroll);
        QCOMPARE(dialog.scrollArea(), scroll);
        QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
        QVERIFY(scroll->horizontalScrollBar()->isVisible());
        QCOMPARE(scroll->geometry(), dialog.rect());
        // The content keeps the full template size inside the smaller view, which is what gives
        // both scroll bars something to scroll.
        QCOMPARE(scroll->widget()->size(), dialog.templateSize());
        // The geometry is relative to the parent, so equal numbers mean the same place within the
        // scrolled content, wherever the view stands.
        QCOMPARE(ok->geometry(), placed);
        // Qt hides a widget that gets a new parent, and its focus can be lost with that, so both
        // have to be checked after the switch to scrolling.
        QVERIFY(ok->isVisible());
        QVERIFY(ok->hasFocus());
    }

    void enterClicksTheDefaultButton() {
        TemplateDialog dialog(mainWindowTemplate());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QSignalSpy go(dialog.button(ResId::Go), &QPushButton::clicked);
        // The key goes to the list, not the button: the list must let Enter through to the dialog,
        // which then clicks its default button.
        QTest::keyClick(dialog.listBox(ResId::RomList), Qt::Key_Return);
        QCOMPARE(go.count(), 1);
        // Unlike in a dialog without a default button, Enter must not also accept and close this
        // one.
        QVERIFY(dialog.isVisible());
    }
};

QTEST_MAIN(TemplateDialogTest)
#include "template_dialog_test.moc"
