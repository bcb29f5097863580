// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A control whose text is wider or taller than its template place takes the
// free room beside it, a gap away from its neighbours, and no more; with no
// room it keeps its place. The templates are made from the measured font, so
// that the text is too wide by a known amount in any font.

#include "ui/layer/dialog_units.h"
#include "ui/layer/template_dialog.h"
#include "ui/layer/template_font.h"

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

    void noRoomKeepsThePlace() {
        const Units u;
        const int width = u.labelWidth - 10;
        const TemplateDialog dialog(dialogOf({
            {1, ControlKind::PushButton, "A", 4, 8, 20, 14, TabStop},
            {2, ControlKind::Label, kLabelText, 25, 10, width, 8, StyleNone},
            {3, ControlKind::PushButton, "B", 26 + width, 8, 20, 14, TabStop},
        }));
        QCOMPARE(dialog.label(2)->geometry(), dialog.dialogUnitsToPixels(25, 10, width, 8));
    }
};

QTEST_MAIN(TextRoomTest)
#include "text_room_test.moc"
