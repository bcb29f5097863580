// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A control whose text is wider or taller than its template place takes the
// free room beside it, a gap away from its neighbours, and no more; with no
// room it keeps its place. The templates are made from the measured font, so
// that the text is too wide by a known amount in any font.

#include "pseudo_translator.h"
#include "ui/layer/dialog_units.h"
#include "ui/layer/template_dialog.h"
#include "ui/layer/template_font.h"
#include "ui/layer/text_room.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

namespace {

const char kLabelText[] = "Choose bootrom (only choose if you have a boot rom image)";
const char kButtonText[] = "Choose bootrom directory";

// Dialog units of the templates' font.
struct Units {
    Units() {
        const QFont font = templateFont("MS Sans Serif", 8);
        base = dialogBaseUnits(font);
        labelWidth =
            (QFontMetrics(font).horizontalAdvance(QLatin1String(kLabelText)) * 4 + base.x - 1) /
            base.x;
    }
    DialogBaseUnits base;
    int labelWidth; // the label text's width, rounded up
};

DialogTemplate dialogOf(std::vector<ControlTemplate> controls) {
    return {9, "Room", 400, 120, "MS Sans Serif", 8, false, std::move(controls)};
}

bool labelFits(const QLabel* label) {
    return label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width();
}

bool buttonFits(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.features |= QStyleOptionButton::AutoDefaultButton;
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int lines = int(button->text().count(QLatin1Char('\n'))) + 1;
    const QFontMetrics metrics = button->fontMetrics();
    return lines * metrics.lineSpacing() - metrics.leading() <= room.height();
}

// The least width at which the label's text fits, in pixels.
int leastFittingWidth(const QLabel& label, const ControlTemplate& row) {
    int width = 1;
    while (!textFits(&label, row, label.text(), QSize(width, label.height())) && width < 2000)
        ++width;
    return width;
}

} // namespace

class TextRoomTest : public QObject {
    Q_OBJECT

private slots:
    void labelGrowsRightUpToItsNeighbour() {
        const Units u;
        // 10 units short; the button stands 4 units beyond the text's width.
        const int right = 10 + u.labelWidth + 4;
        const TemplateDialog dialog(dialogOf({
            {1, ControlKind::Label, kLabelText, 10, 10, u.labelWidth - 10, 8, StyleNone},
            {2, ControlKind::PushButton, "OK", right, 8, 40, 14, TabStop},
        }));
        const QLabel* label = dialog.label(1);
        QVERIFY(labelFits(label));
        const QRect place = dialog.dialogUnitsToPixels(10, 10, u.labelWidth - 10, 8);
        QCOMPARE(label->geometry().left(), place.left());
        QVERIFY(label->geometry().right() < dialog.button(2)->geometry().left());
    }

    void labelBlockedOnTheRightGrowsLeft() {
        const Units u;
        const int x = 40;
        const int width = u.labelWidth - 10;
        const TemplateDialog dialog(dialogOf({
            {1, ControlKind::Label, kLabelText, x, 10, width, 8, StyleNone},
            {2, ControlKind::PushButton, "OK", x + width + 1, 8, 40, 14, TabStop},
        }));
        const QLabel* label = dialog.label(1);
        QVERIFY(labelFits(label));
        const QRect place = dialog.dialogUnitsToPixels(x, 10, width, 8);
        QCOMPARE(label->geometry().right(), place.right());
        QVERIFY(label->geometry().left() < place.left());
        QVERIFY(!label->geometry().intersects(dialog.button(2)->geometry()));
    }

    void buttonGrowsDownToTheFieldBelowThenUp() {
        // Three lines in a place one and a half high; the field 8 units below
        // leaves less room than that, the 40 units above the rest.
        const TemplateDialog dialog(dialogOf({
            {1, ControlKind::PushButton, kButtonText, 10, 40, 40, 12, Multiline | TabStop},
            {2, ControlKind::EditField, "", 10, 60, 100, 12, StyleNone},
        }));
        const QPushButton* button = dialog.button(1);
        QVERIFY2(buttonFits(button), qPrintable(button->text()));
        const QRect place = dialog.dialogUnitsToPixels(10, 40, 40, 12);
        QCOMPARE(button->geometry().width(), place.width());
        QVERIFY(button->geometry().top() < place.top());
        QVERIFY(button->geometry().bottom() > place.bottom());
        QVERIFY(button->geometry().bottom() < dialog.editField(2)->geometry().top());
    }

    void roomAtItsLimits_data() {
        QTest::addColumn<QString>("left");  // "button", "blank label" or "edge"
        QTest::addColumn<int>("leftRoom");  // free pixels beyond the gap
        QTest::addColumn<QString>("right"); // "button" or "edge"
        QTest::addColumn<int>("rightRoom");
        QTest::addColumn<int>("grownLeft"); // of the 10 pixels the text lacks
        QTest::newRow("all of the free room") << "button" << 3 << "button" << 7 << 3;
        QTest::newRow("into the blank of a one-line label")
            << "blank label" << 0 << "edge" << 0 << 10;
        QTest::newRow("a gap from the window's edge") << "edge" << 100 << "edge" << 6 << 4;
    }

    // A label 10 pixels short of its text, placed in pixels, between
    // neighbours a gap and the given room away.
    void roomAtItsLimits() {
        QFETCH(QString, left);
        QFETCH(int, leftRoom);
        QFETCH(QString, right);
        QFETCH(int, rightRoom);
        QFETCH(int, grownLeft);
        const QSize gap(4, 4);
        QWidget surface;
        const ControlTemplate labelRow{1, ControlKind::Label, kButtonText, 0, 0, 0, 0, StyleNone};
        const ControlTemplate buttonRow{2, ControlKind::PushButton, "OK", 0, 0, 0, 0, TabStop};
        auto* label = new QLabel(QString::fromLatin1(kButtonText), &surface);
        label->resize(10, 16);
        const int width = leastFittingWidth(*label, labelRow) - 10;
        std::vector<ControlTemplate> controls;
        std::vector<QWidget*> rows;
        std::vector<QString> texts;
        const auto add = [&](const ControlTemplate& row, QWidget* widget, const QRect& place) {
            widget->setGeometry(place);
            controls.push_back(row);
            rows.push_back(widget);
            texts.push_back(QString::fromLatin1(row.text));
        };
        // The neighbour on the left ends at 200, on the right starts after the label.
        int x = 200 + gap.width() + leftRoom;
        if (left == "button") {
            add(buttonRow, new QPushButton(QStringLiteral("OK"), &surface), QRect(120, 8, 80, 20));
        } else if (left == "blank label") {
            // One line, its few letters at its left: the rest of it shows nothing.
            const ControlTemplate nameRow{3, ControlKind::Label, "Name:", 0, 0, 0, 0, StyleNone};
            add(nameRow, new QLabel(QStringLiteral("Name:"), &surface), QRect(20, 10, 180, 16));
        } else {
            x = gap.width() + leftRoom;
        }
        const QRect place(x, 10, width, 16);
        add(labelRow, label, place);
        int surfaceWidth = place.x() + place.width() + rightRoom + gap.width();
        if (right == "button") {
            add(buttonRow, new QPushButton(QStringLiteral("OK"), &surface),
                QRect(surfaceWidth, 8, 60, 20));
            surfaceWidth += 100;
        }
        const QRect inside = QRect(0, 0, surfaceWidth, 40)
                                 .adjusted(gap.width(), gap.height(), -gap.width(), -gap.height());

        makeRoomForTexts({&controls, &rows, &texts, QRect(0, 0, surfaceWidth, 40), gap});

        const QRect grown = label->geometry();
        QVERIFY(textFits(label, labelRow, label->text(), grown.size()));
        QCOMPARE(grown, place.adjusted(-grownLeft, 0, 10 - grownLeft, 0));
        QVERIFY(inside.contains(grown));
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (rows[row] == label)
                continue;
            QRect taken = rows[row]->geometry().adjusted(0, 0, gap.width(), 0);
            if (const auto* name = qobject_cast<QLabel*>(rows[row]))
                taken.setWidth(name->fontMetrics().horizontalAdvance(name->text()) + gap.width());
            QVERIFY2(!taken.intersects(grown), qPrintable(texts[row]));
        }
    }

    // Translated, with no free room beside it, the label's text still shows
    // whole: what lies beyond its right edge moves across by what it lacks,
    // what spans that edge (a field below it, the frame around both) widens
    // with it, the dialog too, and what lies before it stays (the buttons
    // have no text of their own to grow for). In English the template's
    // places hold, the text cut.
    void noFreeRoomMovesWhatLiesBeyond_data() {
        QTest::addColumn<bool>("translated");
        QTest::newRow("translated") << true;
        QTest::newRow("English") << false;
    }

    void noFreeRoomMovesWhatLiesBeyond() {
        QFETCH(bool, translated);
        PseudoTranslator pseudo;
        if (translated)
            QCoreApplication::installTranslator(&pseudo);
        const Units u;
        const int width = u.labelWidth - 10;
        const TemplateDialog dialog(dialogOf({
            {1, ControlKind::PushButton, "", 4, 8, 20, 14, TabStop},
            {2, ControlKind::Label, kLabelText, 25, 10, width, 8, StyleNone},
            {3, ControlKind::PushButton, "", 26 + width, 8, 20, 14, TabStop},
            {4, ControlKind::EditField, "", 25, 30, width + 21, 12, StyleNone},
            {5, ControlKind::GroupBox, "Frame", 2, 2, width + 48, 44, StyleNone},
        }));
        QCoreApplication::removeTranslator(&pseudo);
        const QLabel* label = dialog.label(2);
        const int moved =
            dialog.button(3)->x() - dialog.dialogUnitsToPixels(26 + width, 8, 20, 14).x();
        QCOMPARE(labelFits(label), translated);
        QCOMPARE(moved > 0, translated);
        QCOMPARE(dialog.button(1)->geometry(), dialog.dialogUnitsToPixels(4, 8, 20, 14));
        QVERIFY(label->geometry().right() < dialog.button(3)->geometry().left());
        QCOMPARE(dialog.editField(4)->geometry(),
                 dialog.dialogUnitsToPixels(25, 30, width + 21, 12).adjusted(0, 0, moved, 0));
        QCOMPARE(dialog.control(5)->geometry(),
                 dialog.dialogUnitsToPixels(2, 2, width + 48, 44).adjusted(0, 0, moved, 0));
        QCOMPARE(dialog.size(),
                 dialog.dialogUnitsToPixels(0, 0, 400, 120).size() + QSize(moved, 0));
    }

    // Translated, a button lower than its text's line, with no free room
    // above or below, pushes what lies below it down by what it lacks.
    void buttonTooLowPushesWhatLiesBelow() {
        PseudoTranslator pseudo;
        QCoreApplication::installTranslator(&pseudo);
        const TemplateDialog dialog(dialogOf({
            {1, ControlKind::PushButton, "OK", 10, 2, 60, 5, TabStop},
            {2, ControlKind::EditField, "", 10, 9, 100, 12, StyleNone},
        }));
        QCoreApplication::removeTranslator(&pseudo);
        const QPushButton* button = dialog.button(1);
        QVERIFY(buttonFits(button));
        const QRect field = dialog.dialogUnitsToPixels(10, 9, 100, 12);
        const int moved = dialog.editField(2)->y() - field.y();
        QVERIFY(moved > 0);
        QCOMPARE(dialog.editField(2)->geometry(), field.translated(0, moved));
        QVERIFY(button->geometry().bottom() < dialog.editField(2)->geometry().top());
        QCOMPARE(dialog.height(), dialog.dialogUnitsToPixels(0, 0, 400, 120).height() + moved);
    }
};

QTEST_MAIN(TextRoomTest)
#include "text_room_test.moc"
