// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layer/list_box.h"

#include "core/ascii_case.h"
#include "core/name_order.h"
#include "ui/layer/name_list_model.h"
#include "ui/layer/shown_rows_model.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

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

// The names measured for the list's sideways extent: the longest in bytes.
// Measuring every name of a large library would take longer than listing it;
// among names this long, one narrower in bytes is rarely wider on screen.
constexpr int kNamesMeasured = 64;

// A row as wide as the widest name, so that a long one scrolls sideways
// whole rather than ending in "..." (the view widens a narrower row to its
// own width).
class WideRowDelegate : public QStyledItemDelegate {
public:
    WideRowDelegate(const int& widest, QAbstractItemView* view)
        : QStyledItemDelegate(view), widest_(widest), view_(view) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setWidth(std::max(size.width(), widest_ + textMargins()));
        return size;
    }

    int textMargins() const {
        return 2 * (view_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view_) + 1) +
               2;
    }

private:
    const int& widest_;
    QAbstractItemView* view_;
};

} // namespace

ListBox::ListBox(QWidget* parent)
    : QListView(parent), names_(new NameListModel(this)), shown_(new ShownRowsModel(names_, this)),
      repick_(new QTimer(this)) {
    setModel(shown_);
    setItemDelegate(new WideRowDelegate(widest_, this));
    setTextElideMode(Qt::ElideNone);
    repick_->setSingleShot(true);
    connect(repick_, &QTimer::timeout, this, [this] {
        // A click's new pick is made; the pick clicked again is picked again
        // only while it is still the pick: a new list has none.
        if (pendingPick_.isValid())
            settlePick();
        else if (anchor_.isValid() && currentRow() == anchor_.row())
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
    repick_->stop();
    pendingPick_ = QPersistentModelIndex();
    startOnRelease_ = false;
    order_.reset();
    filterRows_.reset();
    names_->reset(std::move(names));
    anchor_ = QPersistentModelIndex();
    measureWidest();
    emit itemsChanged();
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
    // The rows after the new one move down; the new one is not among those arranged or filtered.
    for (std::optional<std::vector<int>>* rows : {&order_, &filterRows_}) {
        if (*rows) {
            for (int& at : **rows) {
                if (at >= row)
                    ++at;
            }
        }
    }
    names_->insert(row, text);
    measureName(row);
    emit itemsChanged();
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
    const int n = shownCount();
    if (n == 0 || after < -1 || after >= count())
        return -1;
    // The search among the rows shown starts after the given row and wraps
    // round to it.
    int from = -1;
    if (after >= 0) {
        from = shown_->viewRow(after);
        // A hidden row: from the first shown row after it.
        if (from < 0) {
            from = n - 1;
            for (int place = 0; place < n; ++place) {
                if (shown_->sourceRow(place) > after) {
                    from = place - 1;
                    break;
                }
            }
        }
    }
    for (int step = 1; step <= n; ++step) {
        const int row = shown_->sourceRow((from + n + step) % n);
        if (startsWithIgnoringCase(names_->name(row), prefix)) {
            selectRow(row);
            return row;
        }
    }
    return -1;
}

QModelIndex ListBox::viewIndex(int row) const {
    const int place = shown_->viewRow(row);
    return place < 0 ? QModelIndex() : shown_->index(place, 0);
}

int ListBox::rowOf(const QModelIndex& index) const {
    return index.isValid() ? shown_->sourceRow(index.row()) : -1;
}

void ListBox::selectRow(int row) {
    const QModelIndex index = viewIndex(row);
    if (!index.isValid())
        return;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

bool ListBox::setCurrentRow(int row) {
    if (!isRowShown(row))
        return false;
    selectRow(row);
    return true;
}

bool ListBox::pickQuietly(int row) {
    if (row < 0 || row >= count())
        return false;
    // A row a filter hides becomes the pick all the same, selected once shown.
    setCurrentRow(row);
    anchor_ = QPersistentModelIndex(names_->index(row, 0));
    return true;
}

void ListBox::dropPick() {
    anchor_ = QPersistentModelIndex();
    clearSelection();
}

int ListBox::rowHeight() const {
    if (count() > 0)
        return std::max(1, sizeHintForRow(0));
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("Xg");
    return std::max(
        1, style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height());
}

int ListBox::currentRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rowOf(rows.first());
}

int ListBox::anchorRow() const {
    return anchor_.isValid() && isRowShown(anchor_.row()) ? anchor_.row() : -1;
}

int ListBox::pickedRow() const {
    return anchor_.isValid() ? anchor_.row() : -1;
}

void ListBox::reserveTop(int pixels) {
    setViewportMargins(0, pixels, 0, 0);
}

QByteArray ListBox::text(int row) const {
    return textView(row).toByteArray();
}

QByteArrayView ListBox::textView(int row) const {
    return row >= 0 && row < count() ? names_->name(row) : QByteArrayView();
}

int ListBox::count() const {
    return names_->size();
}

const NameList& ListBox::items() const {
    return names_->names();
}

void ListBox::showOnlyRows(std::vector<int> rows) {
    filterRows_ = std::move(rows);
    applyShownRows();
}

void ListBox::showAllRows() {
    if (!filterRows_ && shown_->isShowingAll())
        return;
    filterRows_.reset();
    applyShownRows();
}

void ListBox::arrangeRows(std::optional<std::vector<int>> order) {
    if (!order && !order_)
        return;
    order_ = std::move(order);
    applyShownRows();
}

void ListBox::applyShownRows() {
    if (!order_ && !filterRows_) {
        shown_->showAll();
    } else if (!order_) {
        shown_->showOnly(*filterRows_);
    } else if (!filterRows_) {
        shown_->showOnly(*order_);
    } else {
        // The rows the filter keeps, in the arranged order.
        std::vector<char> kept(std::size_t(count()), 0);
        for (const int row : *filterRows_) {
            if (row >= 0 && row < count())
                kept[std::size_t(row)] = 1;
        }
        std::vector<int> rows;
        rows.reserve(filterRows_->size());
        for (const int row : *order_) {
            if (row >= 0 && row < count() && kept[std::size_t(row)])
                rows.push_back(row);
        }
        shown_->showOnly(std::move(rows));
    }
    afterShownRowsChanged();
}

void ListBox::setMarkLook(const QIcon& mark, const QString& description) {
    names_->setMarkLook(mark, description);
}

void ListBox::setMarkedRows(const std::vector<int>& rows) {
    names_->setMarked(rows);
}

void ListBox::setRowMarked(int row, bool marked) {
    names_->setMarked(row, marked);
}

bool ListBox::isRowMarked(int row) const {
    return names_->isMarked(row);
}

bool ListBox::isShowingAll() const {
    return shown_->isShowingAll();
}

int ListBox::shownCount() const {
    return shown_->rowCount();
}

bool ListBox::isRowShown(int row) const {
    return shown_->viewRow(row) >= 0;
}

int ListBox::shownRow(int position) const {
    if (position < 0 || position >= shownCount())
        return -1;
    return rowOf(shown_->index(position, 0));
}

int ListBox::shownPosition(int row) const {
    return row >= 0 && row < count() ? shown_->viewRow(row) : -1;
}

void ListBox::afterShownRowsChanged() {
    // The view lost its selection with the rows it showed; the pick comes back
    // where it is shown, without being picked anew. Narrowed, the list shows
    // its first row current, picking nothing.
    if (pendingPick_.isValid() && isRowShown(pendingPick_.row()))
        selectRow(pendingPick_.row());
    else if (anchor_.isValid() && isRowShown(anchor_.row()))
        selectRow(anchor_.row());
    else if (filterRows_ && shownCount() > 0)
        selectRow(shownRow(0));
    else
        scrollToTop();
}

void ListBox::measureWidest() {
    widest_ = 0;
    if (!namesMeasured_)
        return;
    const int n = count();
    std::vector<std::pair<qsizetype, int>> longest; // (bytes, row), kept at kNamesMeasured
    longest.reserve(kNamesMeasured + 1);
    const auto longer = [](const std::pair<qsizetype, int>& a, const std::pair<qsizetype, int>& b) {
        return a.first > b.first;
    };
    for (int row = 0; row < n; ++row) {
        const qsizetype bytes = names_->name(row).size();
        if (int(longest.size()) == kNamesMeasured && bytes <= longest.front().first)
            continue;
        longest.emplace_back(bytes, row);
        std::push_heap(longest.begin(), longest.end(), longer);
        if (int(longest.size()) > kNamesMeasured) {
            std::pop_heap(longest.begin(), longest.end(), longer);
            longest.pop_back();
        }
    }
    for (const auto& [bytes, row] : longest)
        measureName(row);
}

void ListBox::measureName(int row) {
    if (!namesMeasured_)
        return;
    widest_ = std::max(widest_, fontMetrics().horizontalAdvance(displayText(names_->name(row))));
}

void ListBox::pickByUser(int row) {
    if (row < 0 || row >= count())
        return;
    selectRow(row);
    anchor_ = QPersistentModelIndex(names_->index(row, 0));
    emit selectionChangedByUser();
}

bool ListBox::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // The whole name of a row that the list's edges cut; none for a row
        // shown whole.
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        const QRect rect = visualRect(index);
        const QString name = index.data().toString();
        const int textRight = rect.left() + fontMetrics().horizontalAdvance(name) +
                              static_cast<const WideRowDelegate*>(itemDelegate())->textMargins();
        if (index.isValid() && (rect.left() < 0 || textRight > viewport()->width()))
            QToolTip::showText(help->globalPos(), name, viewport(), rect);
        else
            QToolTip::hideText();
        return true;
    }
    return QListView::viewportEvent(event);
}

void ListBox::focusInEvent(QFocusEvent* event) {
    QListView::focusInEvent(event);
    emit focusEntered();
}

void ListBox::focusOutEvent(QFocusEvent* event) {
    QListView::focusOutEvent(event);
    // What the user does next in another control (a selector's pick) is
    // the clicked game's; a window closing or left, or a menu, is not that.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        settlePick();
    emit focusLeft();
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    if (!isLeftButtonEvent(event)) {
        event->accept();
        return;
    }
    const int before = currentRow();
    const QModelIndex pressed = indexAt(event->position().toPoint());
    clickOnPick_ = pressed.isValid() && anchor_.isValid() && rowOf(pressed) == anchor_.row() &&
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
        if (doubleClickable_ && clickOnPick_ && currentRow() == anchor_.row()) {
            repick_->start(QApplication::doubleClickInterval());
        } else if (doubleClickable_ && currentRow() >= 0) {
            pendingPick_ = QPersistentModelIndex(names_->index(currentRow(), 0));
            repick_->start(QApplication::doubleClickInterval());
        } else {
            finishUserPick();
        }
    }
    // A double-click on a row not yet picked: picked, with whatever boxes
    // that opens, then started when the pick took.
    if (startOnRelease_) {
        startOnRelease_ = false;
        const int row = currentRow();
        finishUserPick();
        if (row >= 0 && anchor_.isValid() && anchor_.row() == row)
            emit pickDoubleClicked();
    }
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!isLeftButtonEvent(event)) {
        event->accept();
        return;
    }
    const QModelIndex clicked = indexAt(event->position().toPoint());
    const bool onPick = clicked.isValid() && anchor_.isValid() && rowOf(clicked) == anchor_.row() &&
                        currentRow() == anchor_.row();
    const bool onPending = clicked.isValid() && pendingPick_.isValid() &&
                           rowOf(clicked) == pendingPick_.row() &&
                           currentRow() == pendingPick_.row();
    QListView::mouseDoubleClickEvent(event);
    if (doubleClickable_ && onPending) {
        repick_->stop();
        mousePick_ = false;
        startOnRelease_ = true;
        return;
    }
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
    if (cursorAction == MoveEnd && shownCount() > 0)
        finishLayoutFor(shown_->index(shownCount() - 1, 0));
    return QListView::moveCursor(cursorAction, modifiers);
}

void ListBox::finishLayoutFor(const QModelIndex& index) {
    if (!index.isValid() || !rectForIndex(index).isNull())
        return;
    setLayoutMode(QListView::SinglePass);
    doItemsLayout();
    setLayoutMode(QListView::Batched);
}

void ListBox::settlePick() {
    if (!pendingPick_.isValid())
        return;
    repick_->stop();
    const QPersistentModelIndex pending = pendingPick_;
    pendingPick_ = QPersistentModelIndex();
    anchor_ = pending;
    emit selectionChangedByUser();
}

void ListBox::dropPendingPick() {
    if (!pendingPick_.isValid())
        return;
    repick_->stop();
    pendingPick_ = QPersistentModelIndex();
}

void ListBox::finishUserPick() {
    repick_->stop();
    pendingPick_ = QPersistentModelIndex();
    const int row = currentRow();
    if (row < 0)
        return;
    anchor_ = QPersistentModelIndex(names_->index(row, 0));
    emit selectionChangedByUser();
}
