// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layer/anchor_layout.h"

#include "res/dialog_template.h"

#include <QWidget>

AnchorLayout::AnchorLayout(QWidget* parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
    // The dialog sets its own sizes from the design size and the screen.
    setSizeConstraint(QLayout::SetNoConstraint);
}

AnchorLayout::~AnchorLayout() {
    for (const Entry& entry : entries_)
        delete entry.item;
}

void AnchorLayout::setDesignSize(QSize units) {
    designUnits_ = units;
    placeAgain();
}

void AnchorLayout::setBaseUnits(DialogBaseUnits units) {
    if (units.x == units_.x && units.y == units_.y)
        return;
    units_ = units;
    placeAgain();
}

void AnchorLayout::setGrowth(const LayoutGrowth& growth) {
    growth_ = growth;
    placeAgain();
}

QSize AnchorLayout::designPixels() const {
    return grownSize(
        growth_,
        dialogUnitsToPixels(units_, 0, 0, designUnits_.width(), designUnits_.height()).size());
}

void AnchorLayout::addControl(QWidget* widget, const QRect& units, unsigned anchor) {
    addChildWidget(widget);
    entries_.push_back({new QWidgetItem(widget), units, anchor});
    placeAgain();
}

void AnchorLayout::addItem(QLayoutItem* item) {
    // An item without a place in dialog units keeps the geometry it has.
    entries_.push_back({item, QRect(), AnchorTopLeft});
    placeAgain();
}

QLayoutItem* AnchorLayout::itemAt(int index) const {
    return index >= 0 && index < count() ? entries_[std::size_t(index)].item : nullptr;
}

QLayoutItem* AnchorLayout::takeAt(int index) {
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = entries_[std::size_t(index)].item;
    entries_.erase(entries_.begin() + index);
    placeAgain();
    return item;
}

int AnchorLayout::count() const {
    return int(entries_.size());
}

QSize AnchorLayout::sizeHint() const {
    return designPixels();
}

QSize AnchorLayout::minimumSize() const {
    return designPixels();
}

QRect AnchorLayout::placeOf(int index, const QRect& rect) const {
    const Entry& entry = entries_[std::size_t(index)];
    QRect place =
        grownRect(growth_, dialogUnitsToPixels(units_, entry.units.x(), entry.units.y(),
                                               entry.units.width(), entry.units.height()));
    const QSize extra = (rect.size() - designPixels()).expandedTo(QSize(0, 0));
    if (entry.anchor & AnchorRight) {
        if (entry.anchor & AnchorLeft)
            place.setWidth(place.width() + extra.width());
        else
            place.moveLeft(place.left() + extra.width());
    }
    if (entry.anchor & AnchorBottom) {
        if (entry.anchor & AnchorTop)
            place.setHeight(place.height() + extra.height());
        else
            place.moveTop(place.top() + extra.height());
    }
    return place.translated(rect.topLeft());
}

void AnchorLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    // The first resize event a shown widget gets repeats the size it was
    // given while hidden: nothing moves, so nothing is placed again.
    if (rect == placedRect_)
        return;
    placedRect_ = rect;
    for (int index = 0; index < count(); ++index) {
        // The widget itself, not QWidgetItem: a control keeps the size the
        // template gives it, whatever its size hint or its visibility.
        const Entry& entry = entries_[std::size_t(index)];
        if (QWidget* widget = entry.item->widget(); widget && !entry.units.isNull())
            widget->setGeometry(placeOf(index, rect));
    }
    emit placed();
}

void AnchorLayout::placeAgain() {
    // A control's size hint counts for nothing here, so only a change of the
    // places themselves asks for placing again.
    placedRect_ = QRect();
    invalidate();
}
