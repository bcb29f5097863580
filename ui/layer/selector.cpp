// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layer/selector.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QWheelEvent>

namespace {

QToolButton* makeArrow(QWidget* parent, Qt::ArrowType type) {
    auto* arrow = new QToolButton(parent);
    arrow->setArrowType(type);
    // The arrows take no focus themselves; their click handlers give it to the selector, so the
    // keys work on after a click.
    arrow->setFocusPolicy(Qt::NoFocus);
    // Holding an arrow down repeats its click, and so keeps stepping.
    arrow->setAutoRepeat(true);
    arrow->setIconSize(QSize(7, 7));
    return arrow;
}

// Every item fills the view, so exactly one shows. Its text is not measured:
// the view draws each row as wide as itself whatever the text's width, and
// measuring laid the value out once more than drawing it does.
class OneItemHighDelegate : public QStyledItemDelegate {
public:
    explicit OneItemHighDelegate(QAbstractItemView* view)
        : QStyledItemDelegate(view), view_(view) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        const QSize view = view_->viewport()->size();
        return QSize(qMax(1, view.width()), qMax(1, view.height()));
    }

    // The item on show is the selector's value, selected or not: drawn
    // highlighted only while the selector has the keyboard focus, which is
    // how it shows the focus, as a combo box does.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem shown(option);
        // Clearing the selected state in the copy changes the drawing alone; the selection itself
        // stays.
        if (!view_->hasFocus())
            shown.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        QStyledItemDelegate::paint(painter, shown, index);
    }

private:
    QAbstractItemView* view_;
};

} // namespace

Selector::Selector(QWidget* parent)
    : ListBox(parent), up_(makeArrow(this, Qt::UpArrow)), down_(makeArrow(this, Qt::DownArrow)) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Its one item is drawn to its width: nothing scrolls sideways.
    setItemDelegate(new OneItemHighDelegate(this));
    setNamesMeasured(false);
    connect(up_, &QToolButton::clicked, this, [this] {
        setFocus(Qt::MouseFocusReason);
        step(-1);
    });
    connect(down_, &QToolButton::clicked, this, [this] {
        setFocus(Qt::MouseFocusReason);
        step(+1);
    });
    connect(model(), &QAbstractItemModel::rowsInserted, this, &Selector::updateArrows);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &Selector::updateArrows);
    connect(model(), &QAbstractItemModel::modelReset, this, &Selector::updateArrows);
    updateArrows();
}

Selector::~Selector() {
    // The model outlives this part of the object and reports its clearing.
    disconnect(model(), nullptr, this, nullptr);
}

void Selector::setArrowsAlwaysShown(bool always) {
    arrowsAlwaysShown_ = always;
    updateArrows();
}

bool Selector::arrowsVisible() const {
    // isHidden rather than isVisible: the answer holds even while the window is not on screen.
    // updateArrows shows and hides both arrows together, so one stands for the two.
    return !up_->isHidden();
}

void Selector::step(int direction) {
    const int n = count();
    if (n == 0)
        return;
    const int current = currentRow();
    int row;
    // With nothing selected, either direction picks the item on show; an invalid index has row -1,
    // which is bounded to 0.
    if (current < 0)
        row = qBound(0, indexAt(QPoint(1, 1)).row(), n - 1);
    else
        row = qBound(0, current + (direction < 0 ? -1 : 1), n - 1);
    // At either end the step changes nothing and emits nothing: with 3 items, row 2 and +1 give 3,
    // bounded back to 2.
    if (row == current)
        return;
    pickByUser(row);
}

void Selector::keyPressEvent(QKeyEvent* event) {
    // Arrow keys may carry the keypad modifier, so it counts as plain; with Ctrl, Shift or Alt
    // they go to the list box.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Left) {
            step(-1);
            return;
        }
        if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Right) {
            step(+1);
            return;
        }
    }
    ListBox::keyPressEvent(event);
    showSelection();
}

void Selector::focusInEvent(QFocusEvent* event) {
    ListBox::focusInEvent(event);
    viewport()->update();
}

void Selector::focusOutEvent(QFocusEvent* event) {
    ListBox::focusOutEvent(event);
    viewport()->update();
}

void Selector::wheelEvent(QWheelEvent* event) {
    // A wheel turned over an unfocused selector is the user scrolling past
    // it: the window scrolls, and the value stays.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    const int delta = event->angleDelta().y();
    if (delta != 0)
        step(delta > 0 ? -1 : +1);
    event->accept();
}

void Selector::resizeEvent(QResizeEvent* event) {
    ListBox::resizeEvent(event);
    updateArrows();
    // The items take the new height of the view.
    scheduleDelayedItemsLayout();
}

void Selector::selectRow(int row) {
    ListBox::selectRow(row);
    showSelection();
}

void Selector::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // Placing the rows of a selector not yet shown would be done again at
    // show, at its shown height; the view then scrolls to its current item.
    if (isVisible())
        ListBox::scrollTo(index, hint);
}

void Selector::showSelection() {
    const int row = currentRow();
    // The base class scrolls just far enough to make the row visible; placing it at the top lines
    // it up with the view.
    if (row >= 0)
        scrollTo(model()->index(row, 0), QAbstractItemView::PositionAtTop);
}

void Selector::updateArrows() {
    const bool needed = count() > 1;
    const bool visible = needed || arrowsAlwaysShown_;
    const int frame = frameWidth();
    const int inner = height() - 2 * frame;
    const int arrowWidth =
        visible ? qMin(style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this), 16) : 0;
    setViewportMargins(0, 0, arrowWidth, 0);
    up_->setVisible(visible);
    down_->setVisible(visible);
    // A list of one item or none that must show its arrows shows them disabled.
    up_->setEnabled(needed);
    down_->setEnabled(needed);
    if (visible) {
        const int upHeight = inner / 2;
        const int x = width() - frame - arrowWidth;
        up_->setGeometry(x, frame, arrowWidth, upHeight);
        // The lower arrow takes the odd pixel: an inner height of 21 splits into 10 and 11,
        // leaving no gap.
        down_->setGeometry(x, frame + upHeight, arrowWidth, inner - upHeight);
    }
    if (currentRow() < 0)
        scrollToTop();
}
