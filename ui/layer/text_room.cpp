// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layer/text_room.h"

#include "ui/layer/control_text.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace {

// Blanks that end a line show nothing, and need no room.
QString withoutTrailingBlanks(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
    }
    return lines.join(QLatin1Char('\n'));
}

// The text laid out in room as the style draws it, within room.
bool fitsIn(const QFontMetrics& metrics, const QRect& room, int flags, const QString& text) {
    return room.contains(metrics.boundingRect(room, flags, withoutTrailingBlanks(text)));
}

QStyleOptionButton buttonOption(const QAbstractButton* button, const QString& shown, QSize size) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = QRect(QPoint(0, 0), size);
    option.text = shown;
    if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
    }
    return option;
}

} // namespace

bool growsAcross(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::CheckBox ||
           kind == ControlKind::PushButton;
}

namespace {

// How far a rectangle may grow each way before it meets another control, a
// gap away, or the edge of what holds it.
struct Free {
    int left, top, right, bottom; // the farthest edges, in the parent's coordinates
};

// What a control takes of the free space: its rectangle, but of a label on
// one line only the part its text shows in, since nothing else of it shows.
QRect takenBy(std::size_t row, const TextRoomInput& in) {
    const QWidget* widget = (*in.rows)[row];
    QRect taken = widget->geometry();
    const auto* label = qobject_cast<const QLabel*>(widget);
    if (label && (*in.controls)[row].kind == ControlKind::Label && !label->wordWrap() &&
        (label->alignment() & Qt::AlignLeft)) {
        const QMargins margins = label->contentsMargins();
        const int shown =
            label->fontMetrics()
                .boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, taken.height()),
                              Qt::AlignLeft | Qt::TextShowMnemonic,
                              withoutTrailingBlanks(label->buddy() ? label->text()
                                                                   : buddyLabelText(label->text())))
                .width();
        taken.setWidth(std::min(taken.width(),
                                shown + margins.left() + margins.right() + 2 * label->margin()));
    }
    return taken;
}

Free freeAround(const QRect& place, std::size_t self, const TextRoomInput& in) {
    QRect bounds = in.surface;
    const QPoint centre = place.center();
    std::vector<QRect> others;
    for (std::size_t row = 0; row < in.rows->size(); ++row) {
        if (row == self)
            continue;
        const QRect other = takenBy(row, in);
        if ((*in.controls)[row].kind == ControlKind::GroupBox && other.contains(centre)) {
            // Inside a frame: below its title, within its edges.
            const int title = (*in.rows)[row]->fontMetrics().height();
            bounds = bounds.intersected(other.adjusted(0, title, 0, 0));
            continue;
        }
        others.push_back(other);
    }
    bounds.adjust(in.gap.width(), in.gap.height(), -in.gap.width(), -in.gap.height());
    Free free{std::min(bounds.left(), place.left()), std::min(bounds.top(), place.top()),
              std::max(bounds.x() + bounds.width(), place.x() + place.width()),
              std::max(bounds.y() + bounds.height(), place.y() + place.height())};
    const int right = place.x() + place.width();
    const int bottom = place.y() + place.height();
    for (const QRect& other : others) {
        const int otherRight = other.x() + other.width();
        const int otherBottom = other.y() + other.height();
        const bool sameLine = other.top() < bottom && place.top() < otherBottom;
        const bool sameColumn = other.left() < right && place.left() < otherRight;
        // A control that already overlaps this one leaves no room on its side.
        if (sameLine && other.center().x() > centre.x())
            free.right = std::min(free.right, std::max(right, other.left() - in.gap.width()));
        else if (sameLine)
            free.left = std::max(free.left, std::min(place.left(), otherRight + in.gap.width()));
        if (sameColumn && other.center().y() > centre.y())
            free.bottom = std::min(free.bottom, std::max(bottom, other.top() - in.gap.height()));
        else if (sameColumn)
            free.top = std::max(free.top, std::min(place.top(), otherBottom + in.gap.height()));
    }
    return free;
}

// The least growth by that fits, taken first from the side after, then from
// the side before; -1 where even all of the room does not fit.
template <typename Fits> int leastGrowth(int after, int before, Fits fits) {
    for (int extra = 0; extra <= after + before; ++extra) {
        if (fits(extra))
            return extra;
    }
    return -1;
}

// Splits growth between the side after (right, down) and the side before.
void grow(int& start, int& length, int extra, int after) {
    const int taken = std::min(extra, after);
    start -= extra - taken;
    length += extra;
}

// How much of the place's right side a control after it in template order,
// and so shown above it, covers: a left-aligned text has only the rest.
int coveredFromRight(const QRect& place, std::size_t self, const TextRoomInput& in) {
    int covered = 0;
    for (std::size_t row = self + 1; row < in.rows->size(); ++row) {
        const QRect other = (*in.rows)[row]->geometry();
        if ((*in.controls)[row].kind != ControlKind::GroupBox && other.intersects(place) &&
            other.left() > place.left())
            covered = std::max(covered, place.x() + place.width() - other.left());
    }
    return covered;
}

QRect roomFor(const QRect& place, std::size_t row, const TextRoomInput& in) {
    const ControlTemplate& control = (*in.controls)[row];
    const QWidget* widget = (*in.rows)[row];
    const QString& text = (*in.texts)[row];
    const int covered =
        control.kind == ControlKind::PushButton ? 0 : coveredFromRight(place, row, in);
    if (text.isEmpty() || textFits(widget, control, text, place.size() - QSize(covered, 0)))
        return place;
    const Free free = freeAround(place, row, in);
    const int right = free.right - (place.x() + place.width());
    const int left = place.left() - free.left;
    const int down = free.bottom - (place.y() + place.height());
    const int up = place.top() - free.top;
    const auto fitsAt = [&](int width, int height) {
        return textFits(widget, control, text, QSize(width - covered, height));
    };
    int x = place.x(), y = place.y(), width = place.width(), height = place.height();
    if (control.kind == ControlKind::PushButton) {
        const int taller =
            leastGrowth(down, up, [&](int extra) { return fitsAt(width, height + extra); });
        if (taller >= 0) {
            grow(y, height, taller, down);
            return QRect(x, y, width, height);
        }
    }
    const int tallest = control.kind == ControlKind::PushButton ? down + up : 0;
    const int wider = leastGrowth(
        right, left, [&](int extra) { return fitsAt(width + extra, height + tallest); });
    if (wider < 0)
        return place; // no room takes it: the template's place, as designed
    grow(x, width, wider, right);
    if (tallest > 0)
        grow(y, height,
             leastGrowth(down, up, [&](int extra) { return fitsAt(width, height + extra); }), down);
    return QRect(x, y, width, height);
}

// A Multiline check box shows its text broken into lines at its width: that
// is what must fit, across and down.
bool fitsAsShown(const QWidget* widget, const ControlTemplate& row, const QString& text,
                 QSize size) {
    const auto* check = qobject_cast<const QCheckBox*>(widget);
    if (!check || !(row.style & Multiline))
        return textFits(widget, row, text, size);
    const QString shown = buttonTextAtWidth(check, text, row.style, size.width());
    const QStyleOptionButton option = buttonOption(check, shown, size);
    const QRect room = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
    return fitsIn(check->fontMetrics(), room,
                  Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, shown);
}

// Whether a frame's title fits within the frame at that width.
bool titleFits(const QGroupBox* group, int width) {
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.rect = QRect(0, 0, width, group->height());
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = group->alignment();
    const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxLabel, group);
    return label.x() + label.width() <= width;
}

// The least length in [low, high] for which fits holds, found by halving, or
// -1 where even high does not.
template <typename Fits> int leastLength(int low, int high, Fits fits) {
    if (high < low || !fits(high))
        return -1;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (fits(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

// Every control's edges, and the surface's, moved by one more strip.
void putIn(LayoutGrowth& growth, bool across, LayoutStrip strip, TextRoomInput& in) {
    LayoutGrowth one;
    (across ? one.across : one.down).push_back(strip);
    (across ? growth.across : growth.down).push_back(strip);
    for (QWidget* widget : *in.rows)
        widget->setGeometry(grownRect(one, widget->geometry()));
    in.surface = grownRect(one, in.surface);
}

// The strip a frame's title needs, if any.
void growFrame(std::size_t row, LayoutGrowth& growth, TextRoomInput& in, QSize most) {
    const auto* group = qobject_cast<const QGroupBox*>((*in.rows)[row]);
    const QRect place = (*in.rows)[row]->geometry();
    if (!group || group->title().isEmpty() || titleFits(group, place.width()))
        return;
    const int needed = leastLength(place.width(), most.width(),
                                   [&](int width) { return titleFits(group, width); });
    if (needed > place.width())
        putIn(growth, true, {place.x() + place.width(), needed - place.width()}, in);
}

// The strips a control's text needs beyond the free room around it, if any.
void growControl(std::size_t row, LayoutGrowth& growth, TextRoomInput& in, QSize most) {
    const ControlTemplate& control = (*in.controls)[row];
    QWidget* widget = (*in.rows)[row];
    const QString& text = (*in.texts)[row];
    if (text.isEmpty())
        return;
    const QRect place = widget->geometry();
    const int covered =
        control.kind == ControlKind::PushButton ? 0 : coveredFromRight(place, row, in);
    const QRect room = roomFor(place, row, in);
    if (fitsAsShown(widget, control, text, room.size() - QSize(covered, 0))) {
        // Room it would take to its left is put in to its right instead.
        if (room.left() < place.left())
            putIn(growth, true, {place.x() + place.width(), place.left() - room.left()}, in);
        return;
    }
    // Room is put in to the right: the free room to the left is left alone,
    // so that a column of labels keeps its left edge.
    const Free free = freeAround(place, row, in);
    const int freeWidth = free.right - place.x();
    // A button takes all the free room down as well; anything else keeps its height.
    const bool button = control.kind == ControlKind::PushButton;
    int freeHeight = button ? free.bottom - free.top : place.height();
    const auto fitsAt = [&](int width, int height) {
        return fitsAsShown(widget, control, text, QSize(width - covered, height));
    };
    int width = leastLength(freeWidth, most.width() + covered,
                            [&](int w) { return fitsAt(w, freeHeight); });
    if (width < 0 && button) {
        // Taller than any width makes it: room down along its bottom.
        const int height =
            leastLength(freeHeight, most.height(), [&](int h) { return fitsAt(most.width(), h); });
        if (height < 0)
            return;
        putIn(growth, false, {place.y() + place.height(), height - freeHeight}, in);
        freeHeight = height;
        width = leastLength(freeWidth, most.width(), [&](int w) { return fitsAt(w, freeHeight); });
    }
    // A wrapping check box takes no free room for lines it would not need on
    // one: its own place widens.
    const bool wrappedCheck = control.kind == ControlKind::CheckBox && (control.style & Multiline);
    const int has = wrappedCheck ? place.width() : freeWidth;
    if (width > has)
        putIn(growth, true, {place.x() + place.width(), width - has}, in);
}

} // namespace

bool textFits(const QWidget* control, const ControlTemplate& row, const QString& text, QSize size) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        // A wrapping label breaks its lines to its width.
        if (label->wordWrap())
            return true;
        const QMargins margins = label->contentsMargins();
        const int margin = label->margin();
        const QRect room = QRect(QPoint(0, 0), size)
                               .marginsRemoved(margins)
                               .adjusted(margin, margin, -margin, -margin);
        // Across only: a label's height is the template's line or lines.
        const QRect laidOut = label->fontMetrics().boundingRect(
            room, int(label->alignment()) | Qt::TextShowMnemonic,
            withoutTrailingBlanks(label->buddy() ? label->text() : buddyLabelText(label->text())));
        return laidOut.width() <= room.width();
    }
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    if (!button)
        return true;
    const QStyle* style = button->style();
    if (qobject_cast<const QCheckBox*>(button)) {
        const QString shown = buttonText(text, row.style);
        const QStyleOptionButton option = buttonOption(button, shown, size);
        const QRect room = style->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
        const QRect laidOut = button->fontMetrics().boundingRect(
            room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
            withoutTrailingBlanks(shown));
        return laidOut.width() <= room.width();
    }
    const QString shown = buttonTextAtWidth(button, text, row.style, size.width());
    const QStyleOptionButton option = buttonOption(button, shown, size);
    const QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return fitsIn(button->fontMetrics(), room, Qt::AlignCenter | Qt::TextShowMnemonic, shown);
}

void makeRoomForTexts(const TextRoomInput& input) {
    for (std::size_t row = 0; row < input.rows->size(); ++row) {
        if (!growsAcross((*input.controls)[row].kind))
            continue;
        QWidget* widget = (*input.rows)[row];
        const QRect room = roomFor(widget->geometry(), row, input);
        if (room != widget->geometry())
            widget->setGeometry(room);
    }
}

LayoutGrowth growForTexts(const TextRoomInput& input, const std::vector<QRect>& places,
                          QSize most) {
    TextRoomInput in = input;
    for (std::size_t row = 0; row < in.rows->size(); ++row)
        (*in.rows)[row]->setGeometry(places[row]);
    LayoutGrowth growth;
    for (std::size_t row = 0; row < in.rows->size(); ++row) {
        const ControlKind kind = (*in.controls)[row].kind;
        if (kind == ControlKind::GroupBox)
            growFrame(row, growth, in, most);
        if (!growsAcross(kind))
            continue;
        growControl(row, growth, in, most);
        QWidget* widget = (*in.rows)[row];
        const QRect room = roomFor(widget->geometry(), row, in);
        if (room != widget->geometry())
            widget->setGeometry(room);
    }
    return growth;
}
