// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layer/shown_rows_model.h"

#include <algorithm>

// Maps between a source model's rows and the rows on show. While filtered, shown_ leads from a
// view row to its source row and places_ leads back; unfiltered, both are empty and a row has the
// same number on either side. Switching between the two states is wrapped in a model reset, as is
// an insert into the source while filtered. The source is held by a bare pointer and read on
// demand, so it has to outlive every call made here.
ShownRowsModel::ShownRowsModel(QAbstractItemModel* source, QObject* parent)
    : QAbstractListModel(parent), source_(source) {
    // Shown whole, the source's changes pass through as they come, so a view
    // keeps its selection over an insert; filtered, a change starts again
    // from all rows shown, which a filter's owner then narrows.
    connect(source_, &QAbstractItemModel::modelAboutToBeReset, this,
            &ShownRowsModel::beginResetModel);
    connect(source_, &QAbstractItemModel::modelReset, this, [this] {
        filtered_ = false;
        shown_.clear();
        places_.clear();
        endResetModel();
    });
    connect(source_, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) {
                // The begin call chosen here must match the end call in the rowsInserted handler,
                // so filtered_ must not change between the two signals.
                if (filtered_)
                    beginResetModel();
                else
                    beginInsertRows(QModelIndex(), first, last);
            });
    connect(source_, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                if (!filtered_) {
                    endInsertRows();
                    return;
                }
                // The rows after the new ones move down; the new ones are not shown.
                for (int& row : shown_) {
                    // With rows 1 and 4 shown, an insert at 2 to 3 leaves 1 alone and turns 4 into
                    // 6.
                    if (row >= first)
                        row += last - first + 1;
                }
                rebuildPlaces();
                endResetModel();
            });
    connect(source_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                // Rows next to each other in the source may be scattered or absent here, so while
                // filtered the whole shown range is reported.
                if (!filtered_)
                    emit dataChanged(index(from.row(), 0), index(to.row(), 0), roles);
                else if (rowCount() > 0)
                    emit dataChanged(index(0, 0), index(rowCount() - 1, 0), roles);
            });
}

int ShownRowsModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return filtered_ ? int(shown_.size()) : source_->rowCount();
}

QVariant ShownRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    return source_->data(source_->index(sourceRow(index.row()), 0), role);
}

void ShownRowsModel::showOnly(std::vector<int> rows) {
    beginResetModel();
    filtered_ = true;
    shown_ = std::move(rows);
    rebuildPlaces();
    endResetModel();
}

void ShownRowsModel::showAll() {
    // Leaving early spares the views a needless reset, which would cost them their selection.
    if (!filtered_)
        return;
    beginResetModel();
    filtered_ = false;
    shown_.clear();
    places_.clear();
    endResetModel();
}

int ShownRowsModel::sourceRow(int viewRow) const {
    if (viewRow < 0 || viewRow >= rowCount())
        return -1;
    return filtered_ ? shown_[std::size_t(viewRow)] : viewRow;
}

int ShownRowsModel::viewRow(int sourceRow) const {
    if (!filtered_)
        return sourceRow >= 0 && sourceRow < source_->rowCount() ? sourceRow : -1;
    if (sourceRow < 0 || sourceRow >= int(places_.size()))
        return -1;
    return places_[std::size_t(sourceRow)];
}

void ShownRowsModel::rebuildPlaces() {
    const int total = source_->rowCount();
    // Rows beyond the source's end cannot be shown.
    shown_.erase(std::remove_if(shown_.begin(), shown_.end(),
                                [total](int row) { return row < 0 || row >= total; }),
                 shown_.end());
    // Five source rows with 1 and 4 shown give -1, 0, -1, -1, 1. The erase above keeps each index
    // within this table.
    places_.assign(std::size_t(total), -1);
    for (std::size_t at = 0; at < shown_.size(); ++at)
        places_[std::size_t(shown_[at])] = int(at);
}
