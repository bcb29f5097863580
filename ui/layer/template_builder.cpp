// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layer/template_builder.h"

#include "ui/layer/list_box.h"
#include "ui/layer/selector.h"
#include "ui/texts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <climits>

namespace {

// The word that ends the object name of a control of this kind.
QLatin1String kindWord(ControlKind kind) {
    switch (kind) {
    case ControlKind::PushButton:
        return QLatin1String("Button");
    case ControlKind::CheckBox:
        return QLatin1String("Check");
    case ControlKind::Label:
        return QLatin1String("Text");
    case ControlKind::EditField:
        return QLatin1String("Field");
    case ControlKind::ListBox:
        return QLatin1String("List");
    case ControlKind::Selector:
        return QLatin1String("Selector");
    case ControlKind::GroupBox:
        return QLatin1String("Group");
    case ControlKind::StatusLine:
        return QLatin1String("Line");
    }
    return QLatin1String("");
}

// A control's object name, for tests and style sheets: its id's name with a
// small first letter and its kind's word at the end unless the name ends
// with it already ("Go" gives "goButton", "RomList" "romList").
QString objectNameOf(const ControlTemplate& control) {
    QString name = QString::fromLatin1(control.idName);
    // Also guards name[0] below, which needs at least one character.
    if (name.isEmpty())
        return name;
    name[0] = name[0].toLower();
    const QLatin1String word = kindWord(control.kind);
    // The match minds case and runs after the first letter was made small: a list named "Playlist"
    // becomes "playlistList", and one named "List" becomes "listList".
    if (!name.endsWith(word))
        name += word;
    return name;
}

bool namedByCaption(ControlKind kind) {
    return kind == ControlKind::EditField || kind == ControlKind::ListBox ||
           kind == ControlKind::Selector;
}

// Looks only at rows before the control, and passes over labels without text. Answers -1 when no
// such label precedes it.
int captionRow(const std::vector<ControlTemplate>& controls, std::size_t row) {
    const ControlTemplate& c = controls[row];
    int beside = -1;
    int besideGap = INT_MAX;
    int nearest = -1;
    for (std::size_t i = 0; i < row; ++i) {
        const ControlTemplate& l = controls[i];
        if (l.kind != ControlKind::Label || !l.text || !*l.text)
            continue;
        nearest = int(i);
        // Spans that merely touch do not overlap. A control at y 20, 12 high, shares a line with a
        // label at y 22, 8 high, since 22 < 32 and 20 < 30.
        const bool sameLine = l.y < c.y + c.height && c.y < l.y + l.height;
        const bool sameColumns = l.x < c.x + c.width && c.x < l.x + l.width;
        // Stays -1 for a label that is neither wholly to the left nor wholly above, which leaves
        // it only the fallback as nearest. A label at x 5, 40 wide, on the line of a control at x
        // 50 has a gap of 5.
        int gap = -1;
        if (sameLine && l.x + l.width <= c.x)
            gap = c.x - (l.x + l.width);
        else if (sameColumns && l.y + l.height <= c.y)
            gap = c.y - (l.y + l.height);
        // On equal gaps the later label wins, as the one closer in template order.
        if (gap >= 0 && gap <= besideGap) {
            beside = int(i);
            besideGap = gap;
        }
    }
    return beside != -1 ? beside : nearest;
}

} // namespace

QString templateText(const char* text) {
    if (!text || !*text)
        return QString();
    return QCoreApplication::translate("Templates", text);
}

QWidget* buildControl(const ControlTemplate& control, QWidget* parent) {
    const unsigned style = control.style;
    QWidget* widget = nullptr;
    switch (control.kind) {
    case ControlKind::PushButton: {
        auto* button = new QPushButton(parent);
        // An auto-default button takes Enter while it has the focus, ahead of the dialog's default
        // button.
        button->setAutoDefault(true);
        widget = button;
        break;
    }
    case ControlKind::CheckBox:
        widget = new QCheckBox(parent);
        break;
    case ControlKind::Label: {
        auto* label = new QLabel(parent);
        // Plain text keeps Qt from guessing the format and rendering a text that looks like markup
        // as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        widget = label;
        break;
    }
    case ControlKind::EditField:
        widget = new QLineEdit(parent);
        break;
    case ControlKind::ListBox: {
        auto* list = new ListBox(parent);
        list->setSorted(style & Sorted);
        list->setVerticalScrollBarPolicy((style & ScrollBarAlways) ? Qt::ScrollBarAlwaysOn
                                                                   : Qt::ScrollBarAsNeeded);
        widget = list;
        break;
    }
    case ControlKind::Selector: {
        auto* selector = new Selector(parent);
        selector->setSorted(style & Sorted);
        // The style bit that keeps a list's scroll bar on show keeps a selector's arrows on show.
        selector->setArrowsAlwaysShown(style & ScrollBarAlways);
        selector->upArrow()->setAccessibleName(UiText::tr(UiText::PreviousItem));
        selector->downArrow()->setAccessibleName(UiText::tr(UiText::NextItem));
        widget = selector;
        break;
    }
    case ControlKind::GroupBox:
        widget = new QGroupBox(parent);
        // The frame is a sibling of the controls it surrounds, not their parent, so clicks on it
        // are let through to whatever lies beneath.
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        break;
    case ControlKind::StatusLine: {
        auto* status = new QLabel(parent);
        status->setTextFormat(Qt::PlainText);
        status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        status->setWordWrap(false);
        widget = status;
        break;
    }
    }

    if (control.idName)
        widget->setObjectName(objectNameOf(control));
    const bool focusable = control.kind != ControlKind::Label &&
                           control.kind != ControlKind::GroupBox &&
                           control.kind != ControlKind::StatusLine;
    // Without the tab stop style a control can still take the focus by a click, but Tab passes it
    // by.
    if (focusable)
        widget->setFocusPolicy((style & TabStop) ? Qt::StrongFocus : Qt::ClickFocus);
    else
        widget->setFocusPolicy(Qt::NoFocus);
    if (style & Disabled)
        widget->setEnabled(false);
    return widget;
}

void setDefaultButton(const std::vector<ControlTemplate>& controls, const TemplateRows& rows) {
    for (std::size_t row = 0; row < rows.size(); ++row) {
        auto* button = qobject_cast<QPushButton*>(rows[row]);
        // Rows and controls are matched by index, so both must have the same length and order. The
        // cast is null for anything but a push button, which makes the default style count on
        // buttons alone.
        if (button && (controls[row].style & DefaultButton)) {
            button->setDefault(true);
            return;
        }
    }
}

void lowerFrames(const std::vector<ControlTemplate>& controls, const TemplateRows& rows) {
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (controls[row].kind == ControlKind::GroupBox)
            rows[row]->lower();
    }
}

QWidget* chainTabStops(const std::vector<ControlTemplate>& controls, const TemplateRows& rows) {
    QWidget* previous = nullptr;
    QWidget* firstStop = nullptr;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (!(controls[row].style & TabStop))
            continue;
        QWidget* widget = rows[row];
        // Qt links tab order in pairs, so each stop is chained to the one before it, which must
        // already be in place.
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
        // A disabled stop stays in the chain and so has its place if enabled later, but it is not
        // answered as the first. The answer is nullptr when no stop is enabled.
        if (!firstStop && widget->isEnabled())
            firstStop = widget;
    }
    return firstStop;
}

std::vector<QLabel*> setCaptionBuddies(const std::vector<ControlTemplate>& controls,
                                       const TemplateRows& rows) {
    std::vector<QLabel*> captions(rows.size(), nullptr);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (!namedByCaption(controls[row].kind))
            continue;
        const int caption = captionRow(controls, row);
        if (caption == -1)
            continue;
        // captionRow answers only rows of kind Label, which buildControl makes as QLabel, so the
        // cast holds for rows built there.
        auto* label = qobject_cast<QLabel*>(rows[std::size_t(caption)]);
        captions[row] = label;
        // The caption is recorded above even when the label already has a buddy, so a second
        // control under the same label can still be named by it.
        if (!label->buddy())
            label->setBuddy(rows[row]);
    }
    return captions;
}
