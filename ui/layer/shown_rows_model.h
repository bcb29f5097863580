// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractListModel>

#include <vector>

// What a list view shows of a list model's rows: all of them, or some of
// them in the list's order. Rows are the source model's unless said
// otherwise; a view's row is a place among those shown. A change of what is
// shown resets this model alone: the source's rows, and indexes into them,
// stay as they are.
class ShownRowsModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit ShownRowsModel(QAbstractItemModel* source, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Shows only these rows (ascending, each a row of the source).
    void showOnly(std::vector<int> rows);
    void showAll();
    bool isShowingAll() const { return !filtered_; }

    // The source row shown at a view's row, and the view's row of a source
    // row (-1 when it is not shown).
    int sourceRow(int viewRow) const;
    int viewRow(int sourceRow) const;

private:
    void rebuildPlaces();

    QAbstractItemModel* source_;
    bool filtered_ = false;
    std::vector<int> shown_;  // source rows shown, while filtered
    std::vector<int> places_; // per source row its view row or -1, while filtered
};
