// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layer/name_list_model.h"

#include "core/file_name.h"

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
    if (text.endsWith('\r'))
        text.chop(1);
    return fileNameText(text);
}

int NameListModel::rowCount(const QModelIndex& parent) const {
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
    default:
        return QVariant();
    }
}

void NameListModel::reset(NameList names) {
    beginResetModel();
    // The old list goes with this swap, as a few blocks.
    std::swap(names_, names);
    endResetModel();
    drop(std::move(names));
}

void NameListModel::insert(int row, QByteArrayView name) {
    beginInsertRows(QModelIndex(), row, row);
    names_.insert(row, name);
    endInsertRows();
}
