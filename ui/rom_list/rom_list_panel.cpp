// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/rom_list/rom_list_panel.h"

#include "core/file_name.h"
#include "services/favourites.h"
#include "services/game_session.h"
#include "services/rom_scan.h"
#include "ui/layer/list_box.h"
#include "ui/layer/list_filter_field.h"
#include "ui/rom_list/list_arranger.h"
#include "ui/texts.h"
#include "ui/window_place_store.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>

#include <cmath>

#include <utility>

namespace {

// A local folder of a million entries lists in well under this; a network
// share that keeps a scan longer has most likely stopped answering.
constexpr int kScanStallMs = 3000;

// The orders as the user's store keeps them, in the order box's order.
constexpr const char* kOrderWords[] = {"name", "last-played", "most-played"};
// Stored after the order's word, parted by a blank, so it must hold no blank itself and differ
// from each of the order words.
constexpr char kFavouritesWord[] = "favourites";

// A five-pointed star in the palette's highlight colour.
QIcon starIcon(const QColor& colour, int size) {
    QPixmap picture(size, size);
    // A new pixmap's pixels are undefined until filled.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath star;
    const double centre = size / 2.0;
    // Ten corners, 36 degrees apart, alternate between the outer and the inner radius. The first
    // is at -90 degrees, which is the top since y grows downward: for size 16 the centre is 8 and
    // the outer radius 7.68, so it lies at (8, 0.32).
    for (int point = 0; point < 10; ++point) {
        const double radius = point % 2 == 0 ? size * 0.48 : size * 0.2;
        const double angle = -M_PI / 2 + point * M_PI / 5;
        const QPointF at(centre + radius * std::cos(angle), centre + radius * std::sin(angle));
        if (point == 0)
            star.moveTo(at);
        else
            star.lineTo(at);
    }
    star.closeSubpath();
    painter.fillPath(star, colour);
    return QIcon(picture);
}

} // namespace

// Wires the list, its filter field, the arranger and the scan's stall timer together. The filter
// field must exist before addViewControls(), which hands it the bar of view controls.
RomListPanel::RomListPanel(ListBox* list, GameSession& session, QObject* parent)
    : QObject(parent), list_(list), session_(session) {
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    filter_ = new ListFilterField(list_);
    filter_->setObjectName(QStringLiteral("romFilterField"));
    filter_->setPlaceholderText(UiText::tr(UiText::FilterPlaceholder));
    filter_->setAccessibleName(UiText::tr(UiText::FilterName));
    // During a scan the status line keeps the scan's own message; showScan() brings the count
    // back.
    connect(filter_, &ListFilterField::filterApplied, this, [this] {
        if (!isScanning())
            showStatus();
    });
    const auto toFilter = [this] {
        filter_->setFocus(Qt::ShortcutFocusReason);
        filter_->selectAll();
    };
    for (const QKeySequence& keys : {QKeySequence(QKeySequence::Find), QKeySequence(Qt::Key_Slash)})
        connect(new QShortcut(keys, list_->window()), &QShortcut::activated, this, toFilter);

    connect(list_, &ListBox::selectionChangedByUser, this, &RomListPanel::picked);
    // A double-click on the picked ROM starts it, as GO! does.
    list_->setDoubleClickable(true);
    connect(list_, &ListBox::pickDoubleClicked, this, &RomListPanel::startRequested);

    arranger_ = new ListArranger(list_, this);
    // An arrangement may end turns after it was asked for, so the shown count is reported again
    // once the rows are in place.
    connect(arranger_, &ListArranger::arranged, this, [this] {
        if (!isScanning())
            showStatus();
    });
    addViewControls();

    stallTimer_.setSingleShot(true);
    stallTimer_.setInterval(kScanStallMs);
    // This only reports: the scan is left running, and showScan() still takes its result if it
    // ends later.
    connect(&stallTimer_, &QTimer::timeout, this, [this] {
        emit statusChanged(UiText::tr(UiText::RomFolderNotAnswering).arg(folderText()));
    });
}

// Serves one scan: showScan() asks choose only when the kept pick is not among the names, then
// drops it either way. A startScan() without keepPick drops it too, so set it after such a call or
// not at all.
void RomListPanel::pickAtNextScan(std::function<int(const NameList&)> choose) {
    pickAtNextScan_ = std::move(choose);
}

// Remembers the pick by its text, as row numbers mean nothing in the next scan's names, then
// empties the list and starts the scan that ends in showScan().
void RomListPanel::startScan(bool keepPick, bool includeZipped) {
    // A scan started while another runs keeps the pick the first one kept.
    if (!keepPick) {
        pickAfterScan_.clear();
        pickAtNextScan_ = nullptr;
    } else if (list_->pickedRow() >= 0)
        pickAfterScan_ = list_->text(list_->pickedRow());
    // Until the scan ends the list is empty: GO! and a pick see what is shown.
    arranger_->cancel();
    // Comes after the pick's text was read from the rows, and after the arranger was stopped,
    // whose row numbers belong to the old items.
    list_->clear();
    emit statusChanged(UiText::tr(UiText::ScanningRomFolder).arg(folderText()));
    stallTimer_.start();
    scan_.start(session_.state().romDir.bytes(), includeZipped,
                [this](RomScan scan) { showScan(std::move(scan)); });
}

void RomListPanel::showScan(RomScan scan) {
    stallTimer_.stop();
    // Looked up before the names are moved into the list; the index then serves as the row. A pick
    // that is gone gives -1.
    int pick = pickAfterScan_.isEmpty() ? -1 : scan.names.indexOf(pickAfterScan_);
    pickAfterScan_.clear();
    if (pickAtNextScan_ && pick < 0)
        pick = pickAtNextScan_(scan.names);
    pickAtNextScan_ = nullptr;
    // The scan sorts in the list's own order, so its names become the list's
    // rows in one step.
    list_->setItems(std::move(scan.names));
    // Read again with each scan. Marks are set by row, so the new items must be in the list by
    // now.
    favourites_ = readFavourites().games;
    list_->setMarkedRows(rowsOfGames(list_->items(), favourites_));
    // The order by name makes no use of the history, so its file is not read for it.
    if (order_ != RomOrder::Name)
        history_ = readPlayHistory();
    // When the arrangement ends within this call, the scroll below finds the pick at its final
    // place.
    arrange();
    // The game did not change: no profile is loaded and no box shows.
    if (pick >= 0 && list_->pickQuietly(pick) && list_->currentRow() >= 0)
        list_->scrollTo(list_->model()->index(list_->currentRow(), 0),
                        QAbstractItemView::PositionAtCenter);
    count_ = scan.status;
    // After a failed scan count_ holds the reason instead of a count, and showStatus() must not
    // add shown numbers to it.
    countIsCount_ = scan.ok();
    showStatus();
    emit scanFinished();
}

// Goes by the picked row, not the current one; nothing picked is nullopt rather than an empty
// name.
std::optional<QByteArray> RomListPanel::pickedEntry() const {
    const int picked = list_->pickedRow();
    if (picked < 0)
        return std::nullopt;
    return list_->text(picked);
}

// Brings the list's pick back in line with the session's game. With no game selected, or one that
// is not in the list or cannot be picked, the pick is dropped.
void RomListPanel::repick() {
    const QByteArray& game = session_.selectedGame();
    const int row = game.isEmpty() ? -1 : list_->items().indexOf(game);
    if (row < 0 || !list_->pickQuietly(row))
        list_->dropPick();
}

QList<QByteArray> RomListPanel::entries() const {
    return list_->items().toList();
}

// Kept in played_ even during a scan, so that the status shown at its end includes it.
void RomListPanel::setPlayed(const QString& played) {
    played_ = played;
    if (!isScanning())
        showStatus();
}

// Rebuilds the whole line from the kept parts: the scan's count, then what the view shows of it,
// then the played text. Each step wraps the text so far, or stands alone where that is empty.
void RomListPanel::showStatus() {
    QString status = count_;
    // A folder that could not be listed shows nothing to filter: its reason stands alone.
    if ((filter_->isFiltering() || favouritesOnly_) && countIsCount_) {
        const QString shown = QString::number(list_->shownCount());
        status = status.isEmpty() ? UiText::tr(UiText::OnlyRomsShown).arg(shown)
                                  : UiText::tr(UiText::RomsShown).arg(status, shown);
        // A picked row out of view is named. In the favourites view an unmarked pick is explained
        // by that, even if the filter would hide it as well. Both values go into one arg() call,
        // so a "%1" in a file name is not taken for a place to fill.
        const int picked = list_->pickedRow();
        if (picked >= 0 && !list_->isRowShown(picked))
            status =
                UiText::tr(favouritesOnly_ && !list_->isRowMarked(picked) ? UiText::PickNotFavourite
                                                                          : UiText::PickHidden)
                    .arg(status, fileNameText(list_->textView(picked)));
    }
    if (!played_.isEmpty())
        status = status.isEmpty() ? played_ : UiText::tr(UiText::WithPlayed).arg(status, played_);
    emit statusChanged(status);
}

QString RomListPanel::folderText() const {
    const QByteArray& dir = session_.state().romDir.bytes();
    // An empty ROM directory is the root, as the scan takes it.
    return dir.isEmpty() ? QDir::toNativeSeparators(QDir::rootPath()) : settingsPathText(dir);
}

// Builds the order box and the favourites box, restores the stored view into them, and only then
// connects them, so that restoring neither stores nor arranges. The first arrangement comes with
// showScan().
void RomListPanel::addViewControls() {
    auto* bar = new QWidget(list_->parentWidget());
    bar->setObjectName(QStringLiteral("romListView"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(UiText::tr(UiText::OrderLabel), bar);
    orderBox_ = new QComboBox(bar);
    orderBox_->setObjectName(QStringLiteral("romOrder"));
    orderBox_->setAccessibleName(UiText::tr(UiText::OrderName));
    // The items must stand in the order of RomOrder's values and of kOrderWords, as one index is
    // used for all three.
    for (const char* text :
         {UiText::OrderByName, UiText::OrderByLastPlayed, UiText::OrderByMostPlayed})
        orderBox_->addItem(UiText::tr(text));
    label->setBuddy(orderBox_);
    favouritesBox_ = new QCheckBox(UiText::tr(UiText::FavouritesOnly), bar);
    favouritesBox_->setObjectName(QStringLiteral("favouritesOnly"));
    favouritesBox_->setAccessibleName(UiText::tr(UiText::FavouritesOnlyName));
    row->addWidget(label);
    row->addWidget(orderBox_);
    row->addWidget(favouritesBox_);
    row->addStretch(1);
    filter_->setBar(bar);
    // After the filter field, before the list.
    QWidget::setTabOrder(filter_, orderBox_);
    QWidget::setTabOrder(orderBox_, favouritesBox_);
    QWidget::setTabOrder(favouritesBox_, list_);

    // As the user last left them.
    const QList<QByteArray> words = readRomListView().split(' ');
    // Unknown words are passed over, and without an order word order_ stays as it was.
    // "most-played favourites" matches at 2 and sets favouritesOnly_ below.
    for (int at = 0; at < int(std::size(kOrderWords)); ++at) {
        if (words.contains(kOrderWords[at]))
            order_ = RomOrder(at);
    }
    favouritesOnly_ = words.contains(kFavouritesWord);
    orderBox_->setCurrentIndex(int(order_));
    favouritesBox_->setChecked(favouritesOnly_);
    // activated and clicked come from the user's action alone, so the setters can update the boxes
    // without being called again.
    connect(orderBox_, &QComboBox::activated, this,
            [this](int index) { setOrder(RomOrder(index)); });
    connect(favouritesBox_, &QCheckBox::clicked, this, &RomListPanel::setFavouritesOnly);

    const int side = list_->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, list_);
    list_->setMarkLook(starIcon(list_->palette().color(QPalette::Highlight), side),
                       UiText::tr(UiText::FavouriteMark));
    favouriteAction_ = new QAction(UiText::tr(UiText::FavouriteAction), this);
    favouriteAction_->setCheckable(true);
    favouriteAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    // Triggering a checkable action flips its check by itself. As the favourite may fail to be
    // saved, the check is then set again from the row's actual mark.
    connect(favouriteAction_, &QAction::triggered, this, [this] {
        toggleFavourite();
        showFavouriteAction();
    });
    // On the window for the shortcut, on the list for its context menu, which shows the list's own
    // actions.
    list_->window()->addAction(favouriteAction_);
    list_->addAction(favouriteAction_);
    list_->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RomListPanel::showFavouriteAction);
}

// Chooses the row as toggleFavourite() does, the current one before the picked one, so that the
// check speaks of the row a trigger would change. setChecked() does not emit triggered, so nothing
// is toggled here.
void RomListPanel::showFavouriteAction() {
    const int row = list_->currentRow() >= 0 ? list_->currentRow() : list_->pickedRow();
    favouriteAction_->setChecked(row >= 0 && list_->isRowMarked(row));
}

// Serves the box and direct calls alike: the box is brought in line first, and an unchanged order
// ends here without storing or arranging.
void RomListPanel::setOrder(RomOrder order) {
    if (orderBox_->currentIndex() != int(order))
        orderBox_->setCurrentIndex(int(order));
    if (order == order_)
        return;
    order_ = order;
    // Under the order by name playChanged() skips its reading, so the history may be out of date
    // by now.
    if (order_ != RomOrder::Name)
        history_ = readPlayHistory();
    storeView();
    arrange();
}

// Works as setOrder() does. The member must change before storeView() and arrange(), which both
// read it.
void RomListPanel::setFavouritesOnly(bool on) {
    if (favouritesBox_->isChecked() != on)
        favouritesBox_->setChecked(on);
    if (on == favouritesOnly_)
        return;
    favouritesOnly_ = on;
    storeView();
    arrange();
}

// Plays do not move rows ordered by name; setOrder() reads the history when another order is
// chosen.
void RomListPanel::playChanged() {
    if (order_ == RomOrder::Name)
        return;
    history_ = readPlayHistory();
    arrange();
}

void RomListPanel::toggleFavourite() {
    const int row = list_->currentRow() >= 0 ? list_->currentRow() : list_->pickedRow();
    if (row < 0)
        return;
    const QByteArray game = list_->text(row);
    const bool on = !list_->isRowMarked(row);
    // Saved first: on failure the set and the mark stay as they were, in step with each other, and
    // only the message goes out.
    if (const IoResult saved = setFavourite(QByteArray(VELK_SETTINGS_DIR), game, on); !saved) {
        emit failed(UiText::tr(UiText::FavouriteNotSaved).arg(fileNameText(game), saved.reason()));
        return;
    }
    if (on)
        favourites_.insert(game);
    else
        favourites_.remove(game);
    list_->setRowMarked(row, on);
    // Without the favourites view a mark changes neither which rows show nor their order.
    if (favouritesOnly_)
        arrange();
}

// A null set asks for all rows, favourites or not. The arranger drops an arrangement still under
// way, so the latest choice wins.
void RomListPanel::arrange() {
    arranger_->arrange(order_, history_, favouritesOnly_ ? &favourites_ : nullptr);
}

// Already false when the arranger's arranged signal arrives.
bool RomListPanel::isArranging() const {
    return arranger_->isArranging();
}

// Writes the words that addViewControls() reads back: the order's word, then the favourites word
// if that view is on, as in "last-played favourites".
void RomListPanel::storeView() const {
    QByteArray view = kOrderWords[int(order_)];
    if (favouritesOnly_)
        view += QByteArray(" ") + kFavouritesWord;
    // The choice is a convenience: a store that cannot keep it changes nothing else.
    (void)saveRomListView(view);
}
