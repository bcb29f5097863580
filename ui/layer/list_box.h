// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/name_list.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QListView>
#include <QPersistentModelIndex>

#include <optional>
#include <vector>

class NameListModel;
class ShownRowsModel;
class QIcon;
class QTimer;

// A list box with the operations the windows are written in, as a view over
// names held in one buffer (NameListModel). Each item keeps its exact bytes (a
// trailing newline included); it displays without that newline. Programmatic
// changes never emit selectionChangedByUser. Only the left mouse button picks,
// and no click or key leaves the list with its selection emptied.
// Rows are the list's items, whether shown or not: a filter may show some of
// them only (showOnlyRows), and the pick then counts while it is shown.
// A name wider than the list scrolls sideways, with the scroll bar the list
// is given, and a name cut by the list's edge shows whole in its tooltip.
class ListBox : public QListView {
    Q_OBJECT

public:
    explicit ListBox(QWidget* parent = nullptr);

    void setSorted(bool sorted);
    bool isSorted() const;

    // Replaces all items (no anchor afterwards) with names, in the order
    // given, in one step. A sorted list takes them as they come: the caller
    // hands them over in name order (core/name_order.h).
    // Taking a list over and dropping the one shown cost the same whatever
    // their length.
    void setItems(NameList names);
    void setItems(const QList<QByteArray>& names);
    void clear(); // no items and no anchor
    // Puts text at row (-1: at the end), never sorted. False, leaving the list
    // as it was, when there is no such place.
    bool insertItem(int row, QByteArrayView text);
    // Puts text in name order (core/name_order.h) when sorted, else at the
    // end. Returns the row it went to.
    int addItem(QByteArrayView text);
    // Selects the first item after row after (-1: from the top) whose text
    // begins with prefix, letter case ignored, and scrolls it into view.
    // Returns its row, or -1 leaving the selection as it was.
    int selectByPrefix(QByteArrayView prefix, int after = -1);
    // Selects the item at row quietly and scrolls it into view. False for no
    // such item, leaving the selection as it was.
    bool setCurrentRow(int row);
    // Selects the item at row quietly and makes it the user's pick again, as
    // after a refill that still holds it (while a filter hides it, it is
    // selected once shown). False for no such item.
    bool pickQuietly(int row);
    // No row picked nor selected any more, quietly.
    void dropPick();
    int currentRow() const; // selected row, -1 when none
    // The height of one row, items or not.
    int rowHeight() const;
    // Row the user picked last; -1 when none since the list was filled, or
    // while a filter hides it.
    int anchorRow() const;
    // The row the user picked last, shown or not; -1 when none since the list was filled.
    int pickedRow() const;
    QByteArray text(int row) const; // the item's exact bytes; empty for a bad row
    // The same bytes without a copy, valid until the items change.
    QByteArrayView textView(int row) const;
    int count() const;
    // Every item, valid until the items change (the object stays the same).
    const NameList& items() const;

    // Shows only these rows (ascending), or all again; the items stay. The
    // pick is selected again, quietly, and scrolled into view while it is
    // shown; else the first row shown is, as the one Enter would take. A
    // refill (setItems, clear) shows all.
    void showOnlyRows(std::vector<int> rows);
    void showAllRows();
    bool isShowingAll() const;
    // Shows the rows in this order, top to bottom, and those only (nothing:
    // every row in the list's own order); the rows showOnlyRows gives are
    // then shown in this order too. A refill (setItems, clear) drops it.
    void arrangeRows(std::optional<std::vector<int>> order);
    bool isArranged() const { return order_.has_value(); }

    // A mark beside the names of some rows (their names stay as they are),
    // and its description for a screen reader. A refill marks none.
    void setMarkLook(const QIcon& mark, const QString& description);
    void setMarkedRows(const std::vector<int>& rows);
    void setRowMarked(int row, bool marked);
    bool isRowMarked(int row) const;
    int shownCount() const;
    bool isRowShown(int row) const;
    // The row shown at position (0: the top), -1 for none; a row's position
    // among those shown, -1 when it is not shown.
    int shownRow(int position) const;
    int shownPosition(int row) const;
    // Picks row as the user would (selectionChangedByUser follows).
    void pickRow(int row) { pickByUser(row); }
    // Keeps the given height free at the top, inside the frame and above
    // the rows, for a control that works on the list (its filter field).
    void reserveTop(int pixels);

    // While on, a double-click on an item picks it and then emits
    // pickDoubleClicked. A click then picks only once the double-click
    // interval has passed without a second click (at once for a key, or
    // settlePick), so that the boxes a pick may open do not take the second
    // click of a double-click, and a click on the item already picked is
    // not taken for a pick as well. Off at first.
    void setDoubleClickable(bool on);
    // A click's pick still waiting for the double-click interval.
    bool isPickPending() const { return pendingPick_.isValid(); }
    // That pick made now (selectionChangedByUser follows); the focus going
    // to another control of the window makes it too.
    void settlePick();
    // That pick never made (the window closes).
    void dropPendingPick();

    // Places the rows before scrolling when index is not placed yet.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    void selectionChangedByUser(); // a user's pick (mouse or keyboard)
    void pickDoubleClicked();      // a left double-click on the picked item
    void focusEntered();
    void focusLeft();
    void itemsChanged(); // items were replaced or added

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

    // Selects row and scrolls it into view, quietly.
    virtual void selectRow(int row);
    // Selects row as the user's pick: it becomes the anchor and
    // selectionChangedByUser is emitted.
    void pickByUser(int row);

    // A list that never scrolls sideways (one whose rows are drawn to its
    // width) need not measure its names. On at first.
    void setNamesMeasured(bool on) { namesMeasured_ = on; }

    // The view's index of a row (invalid when not shown), and a view
    // index's row.
    QModelIndex viewIndex(int row) const;
    int rowOf(const QModelIndex& index) const;

private:
    void finishUserPick();
    // The rows arranged and filtered, shown.
    void applyShownRows();
    void afterShownRowsChanged();
    // Measures the widest names, which set how far the rows scroll sideways.
    void measureWidest();
    void measureName(int row);
    // Places the rows still waiting for their batch when index is one of them.
    void finishLayoutFor(const QModelIndex& index);

    NameListModel* names_;
    ShownRowsModel* shown_;
    int widest_ = 0; // pixels of the widest name measured
    bool namesMeasured_ = true;
    bool sorted_ = false;
    bool mousePick_ = false;
    bool doubleClickable_ = false;
    bool clickOnPick_ = false;    // the press under way is on the item already picked
    QTimer* repick_;              // a click's pick, waiting for a second click
    bool startOnRelease_ = false; // a double-click's pick and start, when its button comes up
    QPersistentModelIndex anchor_;
    QPersistentModelIndex pendingPick_;          // a click's new pick, until repick_ ends
    std::optional<std::vector<int>> order_;      // arrangeRows
    std::optional<std::vector<int>> filterRows_; // showOnlyRows
};
