// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layer/list_filter_field.h"

#include "ui/layer/list_box.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>

namespace {

// How long a turn of the event loop searches: with the step under way and
// the list's own update, a keystroke stays within a frame (16 ms).
constexpr qint64 kSearchTurnMs = 5;

} // namespace

ListFilterField::ListFilterField(ListBox* list)
    : QLineEdit(list->parentWidget()), list_(list), rows_(list->viewport()) {
    // Before the list in the tab order, after what came before it.
    if (QWidget* before = list_->previousInFocusChain(); before && before != list_)
        QWidget::setTabOrder(before, this);
    QWidget::setTabOrder(this, list_);
    list_->installEventFilter(this);
    rows_->installEventFilter(this);
    searchTurn_ = new QTimer(this);
    searchTurn_->setSingleShot(true);
    searchTurn_->setInterval(0);
    connect(searchTurn_, &QTimer::timeout, this, &ListFilterField::searchOn);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!text().isEmpty())
            addClearButton();
        const QList<QByteArray> before = words_;
        words_ = matchWords(text());
        if (words_ != before)
            applyWords();
    });
    connect(list_, &ListBox::itemsChanged, this, [this] {
        // The list shows all its new rows: the rows shown are no longer a
        // narrower filter's to start from.
        shownWords_.clear();
        shownRows_.clear();
        if (!words_.isEmpty())
            applyWords();
    });
    place();
}

void ListFilterField::addClearButton() {
    // The button's icon comes from the icon theme, whose index (hundreds of
    // folders) is read at the first look-up: a third of the window's start.
    // The button shows only over typed text, so it is made when the field is
    // first used, looking the same.
    if (!isClearButtonEnabled())
        setClearButtonEnabled(true);
}

void ListFilterField::focusInEvent(QFocusEvent* event) {
    addClearButton();
    QLineEdit::focusInEvent(event);
}

void ListFilterField::applyWords() {
    search_.reset();
    searchTurn_->stop();
    if (words_.isEmpty()) {
        shownWords_.clear();
        shownRows_.clear();
        list_->showAllRows();
        emit filterApplied();
        return;
    }
    // Typed further, the words keep only rows the earlier ones kept. Only
    // the words the earlier ones do not hold are looked for: a word within
    // an earlier one leaves the rows as they are.
    if (!shownWords_.isEmpty() && wordsNarrow(shownWords_, words_)) {
        const QList<QByteArray> beyond = wordsBeyond(shownWords_, words_);
        if (beyond.isEmpty()) {
            shownWords_ = words_;
            emit filterApplied();
            return;
        }
        search_ = std::make_unique<SteppedMatch>(list_->items(), beyond, shownRows_);
    } else {
        search_ = std::make_unique<SteppedMatch>(list_->items(), words_);
    }
    searchOn();
}

void ListFilterField::searchOn() {
    if (!search_)
        return;
    QElapsedTimer spent;
    spent.start();
    while (!search_->step()) {
        if (spent.elapsed() >= kSearchTurnMs) {
            searchTurn_->start();
            return;
        }
    }
    shownRows_ = search_->takeRows();
    search_.reset();
    shownWords_ = words_;
    list_->showOnlyRows(shownRows_);
    emit filterApplied();
}

void ListFilterField::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        // While it narrows the list, Up and Down move the row Enter takes.
        if (isFiltering() && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)) {
            const int at = list_->shownPosition(list_->currentRow());
            const int next = at + (event->key() == Qt::Key_Down ? 1 : -1);
            if (list_->shownCount() > 0)
                list_->setCurrentRow(list_->shownRow(qBound(0, next, list_->shownCount() - 1)));
            return;
        }
        if (event->key() == Qt::Key_Down) {
            list_->setFocus(Qt::TabFocusReason);
            return;
        }
        // Never the window's Cancel: a second Escape, meant for the field,
        // would close the window and drop every pick not yet saved.
        if (event->key() == Qt::Key_Escape) {
            clear();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

bool ListFilterField::eventFilter(QObject* watched, QEvent* event) {
    // The rows' area is compared by the pointer kept, so that events of a
    // list being destroyed ask nothing of it but its visibility.
    if (watched == rows_ && event->type() == QEvent::Resize) {
        place();
    } else if (watched == list_) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
            setVisible(list_->isVisibleTo(parentWidget()));
            if (bar_)
                bar_->setVisible(isVisibleTo(parentWidget()));
            break;
        case QEvent::Move:
        case QEvent::FontChange:
        case QEvent::StyleChange:
            place();
            break;
        default:
            break;
        }
    }
    return QLineEdit::eventFilter(watched, event);
}

void ListFilterField::setBar(QWidget* bar) {
    bar_ = bar;
    place();
}

void ListFilterField::place() {
    // Over the list's rows, inside its frame, as wide as the rows (left of
    // the scroll bar, whose coming and going resizes the rows); the bar under it.
    setVisible(list_->isVisibleTo(parentWidget()));
    const int height = sizeHint().height();
    const int barHeight = bar_ ? bar_->sizeHint().height() : 0;
    if (height + barHeight != reservedTop_) {
        reservedTop_ = height + barHeight;
        list_->reserveTop(reservedTop_);
    }
    const QRect area = list_->geometry();
    const QRect rows = rows_->geometry();
    const int top = area.y() + list_->frameWidth();
    setGeometry(area.x() + rows.x(), top, rows.width(), height);
    raise();
    if (bar_) {
        bar_->setVisible(isVisibleTo(parentWidget()));
        bar_->setGeometry(area.x() + rows.x(), top + height, rows.width(), barHeight);
        bar_->raise();
    }
}
