// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// No text is cut, in English, in a made-up language 40 % longer and in each
// language shipped: in every window, each label's, button's, check box's and
// frame's text, as wrapped, lies within the rectangle its style draws it in,
// measured with the font the control paints with; no control grown for its
// text lies over another, and none lies beyond its window. Text that
// overflows that rectangle is clipped at its edge. Runs at the screen's own
// resolution and, as a second test, at one and a half times it (a 144 DPI
// desktop).

#include "modal_watch.h"
#include "pseudo_translator.h"
#include "ui_fixture.h"

#include "core/emulator_settings.h"
#include "res/resource_ids.h"
#include "services/language.h"
#include "ui/about_box.h"
#include "ui/controller_window.h"
#include "ui/layer/list_box.h"
#include "ui/layer/message_box.h"
#include "ui/layer/template_dialog.h"
#include "ui/settings_history_window.h"
#include "ui/texts.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTranslator>
#include <QtTest>

namespace {

// The rectangle the text is laid out in and the bounds it takes there, as
// the control's style draws it; a null rect for a control without text.
struct TextPlace {
    QRect room;
    QRect taken;
};

// Where the text's glyphs lie when laid out in room: across, each line's
// advance without the blanks that end it (nothing shows of them); down, from
// the ink of the first line's tallest glyph to that of the last line's
// lowest, since the empty top of a line's box shows nothing either.
QRect inkOf(const QFontMetrics& metrics, const QRect& room, int flags, const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
    }
    const QString shown = lines.join(QLatin1Char('\n'));
    const QRect block = metrics.boundingRect(room, flags, shown);
    const QRect glyphs = metrics.tightBoundingRect(lines.join(QString()).remove(QLatin1Char('&')));
    const int count = 1 + qRound(double(block.height() - metrics.height()) / metrics.lineSpacing());
    const int top = block.top() + metrics.ascent() + glyphs.top();
    const int bottom =
        block.top() + (count - 1) * metrics.lineSpacing() + metrics.ascent() + glyphs.bottom();
    return QRect(QPoint(block.left(), top), QPoint(block.right(), bottom));
}

// Text is drawn clipped to its rectangle only where its lines' boxes do not
// fit there; where they do, an accent reaching above the box still shows, up
// to the control's own edges.
TextPlace clippedAsDrawn(const QWidget* control, const QFontMetrics& metrics, const QRect& room,
                         int flags, const QString& text) {
    const bool linesFit = room.contains(metrics.boundingRect(room, flags, text));
    return {linesFit ? control->rect() : room, inkOf(metrics, room, flags, text)};
}

TextPlace placeOfLabel(const QLabel* label) {
    if (label->text().isEmpty() || !label->isVisibleTo(label->window()))
        return {};
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int flags = int(label->alignment());
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    if (label->buddy())
        flags |= Qt::TextShowMnemonic;
    return clippedAsDrawn(label, label->fontMetrics(), room, flags, label->text());
}

TextPlace placeOfButton(const QAbstractButton* button) {
    if (button->text().isEmpty() || !button->isVisibleTo(button->window()))
        return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle* style = button->style();
    int flags = Qt::TextShowMnemonic;
    QRect room;
    if (qobject_cast<const QCheckBox*>(button)) {
        room = style->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
        flags |= Qt::AlignLeft | Qt::AlignVCenter;
    } else {
        const auto* push = qobject_cast<const QPushButton*>(button);
        if (push && push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push && push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        flags |= Qt::AlignCenter;
    }
    return clippedAsDrawn(button, button->fontMetrics(), room, flags, button->text());
}

TextPlace placeOfFrame(const QGroupBox* group) {
    if (group->title().isEmpty())
        return {};
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = group->alignment();
    const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxLabel, group);
    // The title's room is the frame's width; its label rect is sized to the text.
    const QRect room(0, label.top(), group->width(), label.height());
    return {room, inkOf(group->fontMetrics(), label, Qt::AlignCenter | Qt::TextShowMnemonic,
                        group->title())};
}

// The sibling shown above the control that covers part of its text's ink
// (in the control's coordinates) by more than the pixel that rounding the
// ink's edges may add, or nullptr: a text under another control is cut there
// as well.
const QWidget* coverOf(const QWidget* control, const QRect& ink) {
    const QWidget* parent = control->parentWidget();
    if (!parent)
        return nullptr;
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(control) + 1; i < siblings.size(); ++i) {
        const auto* above = qobject_cast<const QWidget*>(siblings.at(i));
        if (above && !above->isWindow() && above->isVisibleTo(parent) &&
            !qobject_cast<const QGroupBox*>(above) &&
            above->geometry().translated(-control->pos()).intersects(ink.adjusted(1, 1, -1, -1)))
            return above;
    }
    return nullptr;
}

// Every text of the window that does not fit, one line each, with its numbers.
QStringList cutTexts(const QWidget* window) {
    QStringList cut;
    const auto check = [&cut](const QWidget* control, const QString& text, const TextPlace& at) {
        if (at.room.isNull())
            return;
        const QWidget* cover = coverOf(control, at.taken);
        if (at.room.contains(at.taken) && !cover)
            return;
        cut << QStringLiteral("'%1' (%2%3): takes %4x%5, has %6x%7 in %8 %9px")
                   .arg(text, control->metaObject()->className(),
                        cover ? QStringLiteral(", under ") + cover->objectName() : QString())
                   .arg(at.taken.width())
                   .arg(at.taken.height())
                   .arg(at.room.width())
                   .arg(at.room.height())
                   .arg(QFontInfo(control->font()).family())
                   .arg(QFontInfo(control->font()).pixelSize());
    };
    for (const QLabel* label : window->findChildren<QLabel*>())
        check(label, label->text(), placeOfLabel(label));
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        check(button, button->text(), placeOfButton(button));
    for (const QGroupBox* group : window->findChildren<QGroupBox*>())
        check(group, group->title(), placeOfFrame(group));
    return cut;
}

// The controls that overlap now but did not at their template places: a
// control grown for its text took room another one has.
QStringList overlapsTaken(const TemplateDialog& dialog) {
    const std::vector<ControlTemplate>& controls = dialog.dialogTemplate().controls;
    const auto placeOf = [&dialog](const ControlTemplate& c) {
        return dialog.dialogUnitsToPixels(c.x, c.y, c.width, c.height);
    };
    QStringList taken;
    for (std::size_t a = 0; a < controls.size(); ++a) {
        for (std::size_t b = a + 1; b < controls.size(); ++b) {
            // A frame holds controls; a label's text is checked for cover above.
            const auto free = [](ControlKind kind) {
                return kind == ControlKind::GroupBox || kind == ControlKind::Label;
            };
            if (free(controls[a].kind) || free(controls[b].kind))
                continue;
            const bool now = dialog.controlAt(int(a))->geometry().intersects(
                dialog.controlAt(int(b))->geometry());
            if (now && !placeOf(controls[a]).intersects(placeOf(controls[b])))
                taken << QStringLiteral("'%1' over '%2'")
                             .arg(QLatin1String(controls[a].text), QLatin1String(controls[b].text));
        }
    }
    return taken;
}

// The controls that lie, wholly or in part, beyond the surface that holds
// them: a window grown for its texts holds every control it moved.
QStringList outsideWindow(const TemplateDialog& dialog) {
    const std::vector<ControlTemplate>& controls = dialog.dialogTemplate().controls;
    QStringList outside;
    for (std::size_t row = 0; row < controls.size(); ++row) {
        const QWidget* control = dialog.controlAt(int(row));
        if (!control->parentWidget()->rect().contains(control->geometry()))
            outside << QStringLiteral("'%1' at %2,%3 %4x%5 beyond %6x%7")
                           .arg(QLatin1String(controls[row].text))
                           .arg(control->x())
                           .arg(control->y())
                           .arg(control->width())
                           .arg(control->height())
                           .arg(control->parentWidget()->width())
                           .arg(control->parentWidget()->height());
    }
    return outside;
}

void verifyLaidOut(const TemplateDialog& dialog) {
    const QStringList cut = cutTexts(&dialog);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    const QStringList taken = overlapsTaken(dialog);
    QVERIFY2(taken.isEmpty(), qPrintable(taken.join(QLatin1Char('\n'))));
    const QStringList outside = outsideWindow(dialog);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1Char('\n'))));
}

// A row per language: English, the made-up one, and each one shipped;
// while none is, one row that says so.
void languageRows() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    QTest::newRow("pseudo") << QStringLiteral("pseudo");
    const QStringList shipped =
        QStringLiteral(VELK_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (shipped.isEmpty())
        QTest::newRow("shipped") << QStringLiteral("none");
    for (const QString& code : shipped)
        QTest::newRow(qPrintable(code)) << code;
}

// The row's language, installed for as long as it lives: a shipped one as
// the launcher installs it, with Qt's own texts where the system has them.
class Language {
public:
    explicit Language(const QString& code) {
        if (code.isEmpty())
            return;
        if (code == QLatin1String("pseudo")) {
            QCoreApplication::installTranslator(&pseudo_);
            pseudoInstalled_ = true;
        } else if (useLanguage(code) != code) {
            return;
        }
        installed_ = true;
    }
    ~Language() {
        if (pseudoInstalled_)
            QCoreApplication::removeTranslator(&pseudo_);
        // The launcher's translators belong to the application.
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>(
                 QString(), Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

    bool failed(const QString& code) const { return !code.isEmpty() && !installed_; }

private:
    PseudoTranslator pseudo_;
    bool pseudoInstalled_ = false;
    bool installed_ = false;
};

} // namespace

// Installs the row's language, or skips the row while no language is shipped.
#define VELK_IN_LANGUAGE(name)                                                                     \
    QFETCH(QString, language);                                                                     \
    if (language == QLatin1String("none"))                                                         \
        QSKIP("no language shipped");                                                              \
    const Language name(language);                                                                 \
    QVERIFY2(!name.failed(language),                                                               \
             qPrintable(QStringLiteral("no translation to %1").arg(language)))

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    void mainWindow_data() { languageRows(); }
    void mainWindow() {
        VELK_IN_LANGUAGE(in);
        UiFixture fx;
        StartedWindow started(fx);
        verifyLaidOut(*started.dlg);
    }

    void aboutBox_data() { languageRows(); }
    void aboutBox() {
        VELK_IN_LANGUAGE(in);
        AboutBox box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        verifyLaidOut(box);
    }

    void controllerWindow_data() { languageRows(); }
    void controllerWindow() {
        VELK_IN_LANGUAGE(in);
        UiFixture fx;
        fx.writeOptionLists();
        EmulatorSettings settings;
        ControllerWindow window(settings, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        verifyLaidOut(window);
    }

    // Opened over the main window with a game picked, its caption naming it.
    void settingsHistoryWindow_data() { languageRows(); }
    void settingsHistoryWindow() {
        VELK_IN_LANGUAGE(in);
        UiFixture fx;
        StartedWindow started(fx);
        clickItem(*started.dlg->listBox(ResId::RomList), 0);
        bool seen = false;
        whenModalOpens([&](QWidget* modal) {
            auto* window = qobject_cast<SettingsHistoryWindow*>(modal);
            QVERIFY(window);
            seen = true;
            verifyLaidOut(*window);
            closeModal(modal);
        });
        QTest::keyClick(started.dlg.get(), Qt::Key_H, Qt::ControlModifier);
        QVERIFY(seen);
    }

    // The boxes wrap their text within the screen.
    void messageBoxes_data() { languageRows(); }
    void messageBoxes() {
        VELK_IN_LANGUAGE(in);
        QStringList cut;
        QRect frame;
        QRect screen;
        int seen = 0;
        // Each box: nothing cut, and the whole frame on the screen it opened on.
        const auto measureNextBox = [&] {
            whenModalOpens([&](QWidget* modal) {
                ++seen;
                cut = cutTexts(modal);
                frame = modal->frameGeometry();
                screen = modal->screen()->availableGeometry();
                closeModal(modal);
            });
        };
        const auto checkBox = [&] {
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
            QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                            .arg(frame.x())
                                                            .arg(frame.y())
                                                            .arg(frame.width())
                                                            .arg(frame.height())));
        };
        measureNextBox();
        askInMessageBox(nullptr, UiText::tr(UiText::FirstStartQuestion),
                        UiText::tr(UiText::FirstStartCaption),
                        UiText::tr(UiText::FirstStartChoose));
        QCOMPARE(seen, 1);
        checkBox();
        measureNextBox();
        showMessageBox(nullptr,
                       UiText::tr(UiText::NotEmulatorFolder)
                           .arg(QStringLiteral("/home/player/games/emulators/vx/builds/latest")),
                       UiText::tr(UiText::Warning));
        QCOMPARE(seen, 2);
        checkBox();
    }
};

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
