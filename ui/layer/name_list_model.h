#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>

// The rows of a list box: one vector of names as exact bytes. A row shows its
// name without the line terminator it may carry; nothing is converted or
// allocated per row until the view asks for a row it paints.
class NameListModel : public QAbstractListModel {
    Q_OBJECT

public:
    static constexpr int BytesRole = Qt::UserRole + 1;

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    int size() const { return int(names_.size()); }
    const QByteArray& name(int row) const { return names_[row]; }

    // Every row replaced in one step: the view lays the list out once.
    void reset(QList<QByteArray> names);
    void insert(int row, QByteArray name);

private:
    QList<QByteArray> names_;
};

// How a name shows: without its trailing line feed or carriage return and line feed.
QString displayText(QByteArrayView text);
