// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/layer/list_box.h"

class QToolButton;

// A list box one item high: it shows the selected item (or the top item when
// none is selected), highlighted while it has the keyboard focus, and its scroll arrows, like the
// Up and Down keys, step the selection to the previous or next item as a user's pick.
class Selector : public ListBox {
    Q_OBJECT

public:
    explicit Selector(QWidget* parent = nullptr);
    ~Selector() override;

    // The arrows show while there is more than one item to step through, or
    // always (greyed when there is nothing to step to).
    void setArrowsAlwaysShown(bool always);
    bool arrowsAlwaysShown() const { return arrowsAlwaysShown_; }
    bool arrowsVisible() const;

    QToolButton* upArrow() const { return up_; }
    QToolButton* downArrow() const { return down_; }

    // One step as the user's pick: -1 to the previous item, +1 to the next.
    // With no item selected either step picks the item on show.
    void step(int direction);

    // Hidden, it places no rows: its current item is scrolled to on show.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void selectRow(int row) override;

private:
    void updateArrows();
    void showSelection();

    QToolButton* up_;
    QToolButton* down_;
    bool arrowsAlwaysShown_ = false;
};
