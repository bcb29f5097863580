#include "ui/layer/list_box.h"

#include "core/name_order.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

constexpr int kBytesRole = Qt::UserRole + 1;

// Items show without the line terminator they carry.
QString displayText(QByteArrayView text) {
    if (text.endsWith('\n'))
        text.chop(1);
    if (text.endsWith('\r'))
        text.chop(1);
    return QString::fromLocal8Bit(text);
}

int foldCase(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'A' && byte <= 'Z') ? byte + ('a' - 'A') : byte;
}

bool startsWithIgnoringCase(QByteArrayView text, QByteArrayView prefix) {
    if (text.size() < prefix.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        if (foldCase(text[i]) != foldCase(prefix[i]))
            return false;
    }
    return true;
}

} // namespace

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
}

void ListBox::setSorted(bool sorted) {
    sorted_ = sorted;
}

bool ListBox::isSorted() const {
    return sorted_;
}

void ListBox::resetContent() {
    clear();
    anchor_ = QPersistentModelIndex();
}

int ListBox::insertString(int index, QByteArrayView text) {
    if (index == -1)
        index = count();
    if (index < 0 || index > count())
        return -1;
    auto* item = new QListWidgetItem(displayText(text));
    item->setData(kBytesRole, text.toByteArray());
    insertItem(index, item);
    return index;
}

int ListBox::addString(QByteArrayView text) {
    if (!sorted_)
        return insertString(-1, text);
    // After the last item that does not sort after it: equal names keep their
    // order of arrival, and a large library fills in n log n comparisons.
    int low = 0;
    int high = count();
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (compareNames(text, this->text(mid)) < 0)
            high = mid;
        else
            low = mid + 1;
    }
    return insertString(low, text);
}

int ListBox::selectString(int start, QByteArrayView prefix) {
    const int n = count();
    if (n == 0 || start < -1 || start >= n)
        return -1;
    // The search starts after start and wraps round to it.
    for (int step = 1; step <= n; ++step) {
        const int row = (start + step) % n;
        if (startsWithIgnoringCase(text(row), prefix)) {
            selectRow(row);
            return row;
        }
    }
    return -1;
}

void ListBox::selectRow(int row) {
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    scrollToItem(item(row));
}

int ListBox::setCurSel(int index) {
    if (index < 0 || index >= count())
        return -1;
    selectRow(index);
    return index;
}

int ListBox::curSel() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

int ListBox::anchorIndex() const {
    return anchor_.isValid() ? anchor_.row() : -1;
}

QByteArray ListBox::text(int index) const {
    const QListWidgetItem* it = item(index);
    return it ? it->data(kBytesRole).toByteArray() : QByteArray();
}

int ListBox::itemCount() const {
    return count();
}

void ListBox::pickByUser(int row) {
    if (row < 0 || row >= count())
        return;
    selectRow(row);
    anchor_ = QPersistentModelIndex(model()->index(row, 0));
    emit selectionChangedByUser();
}

void ListBox::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    emit focusEntered();
}

void ListBox::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    emit focusLeft();
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    const int before = curSel();
    QListWidget::mousePressEvent(event);
    if (curSel() != before || indexAt(event->position().toPoint()).isValid())
        mousePick_ = true;
}

void ListBox::mouseMoveEvent(QMouseEvent* event) {
    const int before = curSel();
    QListWidget::mouseMoveEvent(event);
    if (curSel() != before)
        mousePick_ = true;
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    // A click reports its pick when the button comes up, so that a handler
    // opening a modal box does not hold a pressed mouse.
    if (mousePick_) {
        mousePick_ = false;
        finishUserPick();
    }
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    const int before = curSel();
    QListWidget::keyPressEvent(event);
    if (curSel() != before)
        finishUserPick();
}

void ListBox::finishUserPick() {
    const int row = curSel();
    if (row < 0)
        return;
    anchor_ = QPersistentModelIndex(model()->index(row, 0));
    emit selectionChangedByUser();
}
