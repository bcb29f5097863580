// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layer/name_list_model.h"

#include "core/file_name.h"

#include <QPixmap>

#include <thread>

namespace {

// From this many names on, a dropped list is freed on a thread of its own:
// giving a million names' blocks back to the system takes a few milliseconds,
// which the window's thread need not wait for.
constexpr int kFreeAside = 65536;

void drop(NameList list) {
    if (list.size() < kFreeAside)
        return;
    std::thread([names = std::move(list)]() mutable { NameList gone = std::move(names); }).detach();
}

} // namespace

QString displayText(QByteArrayView text) {
    if (text.endsWith('\n'))
        text.chop(1);
    // Tested after the line feed, so "a\r\n" loses both; a lone final carriage return goes too.
    if (text.endsWith('\r'))
        text.chop(1);
    return fileNameText(text);
}

int NameListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a row has no children.
    return parent.isValid() ? 0 : int(names_.size());
}

QVariant NameListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= names_.size())
        return QVariant();
    const QByteArrayView name = names_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return displayText(name);
    case BytesRole:
        return name.toByteArray();
    case Qt::DecorationRole:
        if (markedCount_ == 0)
            return QVariant();
        return isMarked(index.row()) ? mark_ : unmarked_;
    case Qt::AccessibleDescriptionRole:
        return isMarked(index.row()) ? markDescription_ : QString();
    default:
        return QVariant();
    }
}

void NameListModel::reset(NameList names) {
    beginResetModel();
    // The old list goes with this swap, as a few blocks.
    std::swap(names_, names);
    marked_.clear();
    markedCount_ = 0;
    endResetModel();
    drop(std::move(names));
}

void NameListModel::insert(int row, QByteArrayView name) {
    beginInsertRows(QModelIndex(), row, row);
    names_.insert(row, name);
    if (!marked_.empty())
        marked_.insert(marked_.begin() + row, 0);
    endInsertRows();
}

void NameListModel::setMarkLook(const QIcon& mark, const QString& description) {
    mark_ = mark;
    markDescription_ = description;
    const QList<QSize> sizes = mark.availableSizes();
    QPixmap blank(sizes.isEmpty() ? QSize(16, 16) : sizes.constFirst());
    blank.fill(Qt::transparent);
    unmarked_ = QIcon(blank);
}

void NameListModel::setMarked(const std::vector<int>& rows) {
    const int before = markedCount_;
    marked_.assign(rows.empty() ? 0 : std::size_t(names_.size()), 0);
    markedCount_ = 0;
    for (const int row : rows) {
        if (row >= 0 && row < names_.size() && !marked_[std::size_t(row)]) {
            marked_[std::size_t(row)] = 1;
            ++markedCount_;
        }
    }
    if ((before > 0 || markedCount_ > 0) && names_.size() > 0)
        emit dataChanged(index(0, 0), index(names_.size() - 1, 0),
                         {Qt::DecorationRole, Qt::AccessibleDescriptionRole});
}

void NameListModel::setMarked(int row, bool marked) {
    if (row < 0 || row >= names_.size() || isMarked(row) == marked)
        return;
    if (marked_.empty())
        marked_.assign(std::size_t(names_.size()), 0);
    marked_[std::size_t(row)] = marked ? 1 : 0;
    markedCount_ += marked ? 1 : -1;
    // Every row's picture comes or goes with the first mark and the last.
    if (markedCount_ == 0 || (marked && markedCount_ == 1))
        emit dataChanged(index(0, 0), index(names_.size() - 1, 0),
                         {Qt::DecorationRole, Qt::AccessibleDescriptionRole});
    else
        emit dataChanged(index(row, 0), index(row, 0),
                         {Qt::DecorationRole, Qt::AccessibleDescriptionRole});
}

bool NameListModel::isMarked(int row) const {
    return row >= 0 && std::size_t(row) < marked_.size() && marked_[std::size_t(row)];
}
