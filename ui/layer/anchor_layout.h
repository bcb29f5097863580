// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/layer/dialog_units.h"
#include "ui/layer/layout_growth.h"

#include <QLayout>
#include <QRect>

#include <vector>

// The geometry of a dialog's controls, each at its place in dialog units and
// following the edges it is anchored to (ControlAnchor). At the design size
// every control sits where its units put it; given more room, a control
// anchored left and right takes the extra width and one anchored right alone
// moves with the right edge, the same for top and bottom. Less room than the
// design size is not shared out: the controls keep their design places.
// Dialog units become pixels by the base units the dialog measured for its
// font; the controls are placed again only when the rectangle or the units
// change.
class AnchorLayout : public QLayout {
    Q_OBJECT

public:
    explicit AnchorLayout(QWidget* parent = nullptr);
    ~AnchorLayout() override;

    // The size the controls are laid out for, in dialog units.
    void setDesignSize(QSize units);
    void setBaseUnits(DialogBaseUnits units);
    DialogBaseUnits baseUnits() const { return units_; }
    // Room put in for longer texts; the design places and size grow by it.
    void setGrowth(const LayoutGrowth& growth);
    const LayoutGrowth& growth() const { return growth_; }
    // The design size in pixels, grown.
    QSize designPixels() const;

    void addControl(QWidget* widget, const QRect& units, unsigned anchor);

    // A control's rectangle when the layout spans rect.
    QRect placeOf(int index, const QRect& rect) const;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

signals:
    // Every control has its new place; texts that fit their control's size
    // follow it now.
    void placed();

private:
    void placeAgain();

    struct Entry {
        QLayoutItem* item;
        QRect units;
        unsigned anchor;
    };
    std::vector<Entry> entries_;
    QSize designUnits_;
    DialogBaseUnits units_{0, 0};
    LayoutGrowth growth_;
    QRect placedRect_; // where the controls were last placed; null once invalidated
};
