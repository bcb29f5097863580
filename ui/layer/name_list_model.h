// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/name_list.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QIcon>
#include <QString>

#include <vector>

// The rows of a list box: names as exact bytes, all in one buffer
// (core/name_list.h), so that a list of a million names is taken over or
// dropped at the cost of a few blocks. A row shows its name without the line
// terminator it may carry; nothing is converted or allocated per row until
// the view asks for a row it paints.
class NameListModel : public QAbstractListModel {
    Q_OBJECT

public:
    static constexpr int BytesRole = Qt::UserRole + 1;

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    int size() const { return int(names_.size()); }
    QByteArrayView name(int row) const { return names_.at(row); }
    const NameList& names() const { return names_; }

    // Every row replaced in one step: the view lays the list out once. No row is marked.
    void reset(NameList names);
    void insert(int row, QByteArrayView name);

    // A mark some rows carry beside their name, which stays as it is: its
    // picture, and the words a screen reader says of it. While any row is
    // marked every row shows a picture (an empty one unmarked), so that the
    // names stay in line.
    void setMarkLook(const QIcon& mark, const QString& description);
    void setMarked(const std::vector<int>& rows);
    void setMarked(int row, bool marked);
    bool isMarked(int row) const;

private:
    NameList names_;
    std::vector<char> marked_; // per row while any is marked
    int markedCount_ = 0;
    QIcon mark_;
    QIcon unmarked_;
    QString markDescription_;
};

// How a name shows: without its trailing line feed or carriage return and line feed.
QString displayText(QByteArrayView text);
