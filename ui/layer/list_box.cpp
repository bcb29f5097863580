#include "ui/layer/list_box.h"

#include "core/ascii_case.h"
#include "core/name_order.h"
#include "ui/layer/name_list_model.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

namespace {

bool startsWithIgnoringCase(QByteArrayView text, QByteArrayView prefix) {
    if (text.size() < prefix.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        if (asciiLower(text[i]) != asciiLower(prefix[i]))
            return false;
    }
    return true;
}

// Picking is the left button's; the others leave the list alone.
bool isLeftButtonEvent(const QMouseEvent* event) {
    return event->button() == Qt::LeftButton;
}

// Rows placed per turn of the event loop: the first batch fills any list box
// on screen; each one takes well under a millisecond.
constexpr int kLayoutBatch = 1000;

} // namespace

ListBox::ListBox(QWidget* parent)
    : QListView(parent), names_(new NameListModel(this)), repick_(new QTimer(this)) {
    setModel(names_);
    repick_->setSingleShot(true);
    connect(repick_, &QTimer::timeout, this, [this] {
        // Picked again only while it is still the pick: a new list has none.
        if (anchor_.isValid() && currentRow() == anchor_.row())
            finishUserPick();
    });
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One row height for all: the view never measures row by row.
    setUniformItemSizes(true);
    // A long list is placed a batch at a time between events, so the window
    // paints its first rows without waiting for the places of all the others.
    setLayoutMode(QListView::Batched);
    setBatchSize(kLayoutBatch);
}

void ListBox::setDoubleClickable(bool on) {
    doubleClickable_ = on;
}

void ListBox::setSorted(bool sorted) {
    sorted_ = sorted;
}

bool ListBox::isSorted() const {
    return sorted_;
}

void ListBox::setItems(NameList names) {
    names_->reset(std::move(names));
    anchor_ = QPersistentModelIndex();
}

void ListBox::setItems(const QList<QByteArray>& names) {
    setItems(NameList::fromList(names));
}

void ListBox::clear() {
    setItems(NameList());
}

bool ListBox::insertItem(int row, QByteArrayView text) {
    if (row == -1)
        row = count();
    if (row < 0 || row > count())
        return false;
    names_->insert(row, text);
    return true;
}

int ListBox::addItem(QByteArrayView text) {
    // After the last item that does not sort after it: equal names keep their
    // order of arrival, found in log n comparisons.
    int low = count();
    if (sorted_) {
        low = 0;
        int high = count();
        while (low < high) {
            const int mid = low + (high - low) / 2;
            if (compareNames(text, names_->name(mid)) < 0)
                high = mid;
            else
                low = mid + 1;
        }
    }
    insertItem(low, text);
    return low;
}

int ListBox::selectByPrefix(QByteArrayView prefix, int after) {
    const int n = count();
    if (n == 0 || after < -1 || after >= n)
        return -1;
    // The search starts after the given row and wraps round to it.
    for (int step = 1; step <= n; ++step) {
        const int row = (after + step) % n;
        if (startsWithIgnoringCase(names_->name(row), prefix)) {
            selectRow(row);
            return row;
        }
    }
    return -1;
}

void ListBox::selectRow(int row) {
    const QModelIndex index = names_->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

bool ListBox::setCurrentRow(int row) {
    if (row < 0 || row >= count())
        return false;
    selectRow(row);
    return true;
}

bool ListBox::pickQuietly(int row) {
    if (!setCurrentRow(row))
        return false;
    anchor_ = QPersistentModelIndex(names_->index(row, 0));
    return true;
}

int ListBox::currentRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

int ListBox::anchorRow() const {
    return anchor_.isValid() ? anchor_.row() : -1;
}

QByteArray ListBox::text(int row) const {
    return row >= 0 && row < count() ? names_->name(row).toByteArray() : QByteArray();
}

int ListBox::count() const {
    return names_->size();
}

void ListBox::pickByUser(int row) {
    if (row < 0 || row >= count())
        return;
    selectRow(row);
    anchor_ = QPersistentModelIndex(names_->index(row, 0));
    emit selectionChangedByUser();
}

void ListBox::focusInEvent(QFocusEvent* event) {
    QListView::focusInEvent(event);
    emit focusEntered();
}

void ListBox::focusOutEvent(QFocusEvent* event) {
    QListView::focusOutEvent(event);
    emit focusLeft();
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    if (!isLeftButtonEvent(event)) {
        event->accept();
        return;
    }
    const int before = currentRow();
    const QModelIndex pressed = indexAt(event->position().toPoint());
    clickOnPick_ = pressed.isValid() && anchor_.isValid() && pressed.row() == anchor_.row() &&
                   before == anchor_.row();
    repick_->stop();
    QListView::mousePressEvent(event);
    if (currentRow() != before || pressed.isValid())
        mousePick_ = true;
}

void ListBox::mouseMoveEvent(QMouseEvent* event) {
    // Dragging with another button held selects nothing.
    if (event->buttons() != Qt::NoButton && !(event->buttons() & Qt::LeftButton))
        return;
    const int before = currentRow();
    QListView::mouseMoveEvent(event);
    if (currentRow() != before)
        mousePick_ = true;
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
    if (!isLeftButtonEvent(event)) {
        event->accept();
        return;
    }
    QListView::mouseReleaseEvent(event);
    // A click reports its pick when the button comes up, so that a handler
    // opening a modal box does not hold a pressed mouse.
    if (mousePick_) {
        mousePick_ = false;
        if (doubleClickable_ && clickOnPick_ && currentRow() == anchor_.row())
            repick_->start(QApplication::doubleClickInterval());
        else
            finishUserPick();
    }
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!isLeftButtonEvent(event)) {
        event->accept();
        return;
    }
    const QModelIndex clicked = indexAt(event->position().toPoint());
    const bool onPick = clicked.isValid() && anchor_.isValid() && clicked.row() == anchor_.row() &&
                        currentRow() == anchor_.row();
    QListView::mouseDoubleClickEvent(event);
    if (doubleClickable_ && onPick && !mousePick_) {
        repick_->stop();
        emit pickDoubleClicked();
    }
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    QListView::keyPressEvent(event);
    if (currentRow() != before)
        finishUserPick();
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const {
    // Ctrl with a click or Space would take the selected item out of a
    // single-selection list, leaving nothing shown while the anchor still
    // names the last pick; the item stays selected instead.
    const QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
    if (selectionMode() == QAbstractItemView::SingleSelection &&
        command.testFlag(QItemSelectionModel::Deselect))
        return QItemSelectionModel::NoUpdate;
    return command;
}

void ListBox::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // A row that has no place yet cannot be scrolled to.
    finishLayoutFor(index);
    QListView::scrollTo(index, hint);
}

QModelIndex ListBox::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    // End goes to the last row placed so far: that is the last row only once all are placed.
    if (cursorAction == MoveEnd && count() > 0)
        finishLayoutFor(names_->index(count() - 1, 0));
    return QListView::moveCursor(cursorAction, modifiers);
}

void ListBox::finishLayoutFor(const QModelIndex& index) {
    if (!index.isValid() || !rectForIndex(index).isNull())
        return;
    setLayoutMode(QListView::SinglePass);
    doItemsLayout();
    setLayoutMode(QListView::Batched);
}

void ListBox::finishUserPick() {
    repick_->stop();
    const int row = currentRow();
    if (row < 0)
        return;
    anchor_ = QPersistentModelIndex(names_->index(row, 0));
    emit selectionChangedByUser();
}
