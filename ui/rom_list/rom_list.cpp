// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/rom_list/rom_list.h"

#include "core/file_name.h"
#include "services/game_session.h"
#include "services/rom_scan.h"
#include "ui/layer/list_box.h"
#include "ui/layer/list_filter_field.h"
#include "ui/texts.h"

#include <QDir>
#include <QShortcut>

#include <utility>

namespace {

// A local folder of a million entries lists in well under this; a network
// share that keeps a scan longer has most likely stopped answering.
constexpr int kScanStallMs = 3000;

} // namespace

RomList::RomList(ListBox* list, GameSession& session, QObject* parent)
    : QObject(parent), list_(list), session_(session) {
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    filter_ = new ListFilterField(list_);
    filter_->setObjectName(QStringLiteral("romFilterField"));
    filter_->setPlaceholderText(QString::fromLatin1(UiText::FilterPlaceholder));
    filter_->setAccessibleName(QString::fromLatin1(UiText::FilterName));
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

    connect(list_, &ListBox::selectionChangedByUser, this, &RomList::picked);
    // A double-click on the picked ROM starts it, as GO! does.
    list_->setDoubleClickable(true);
    connect(list_, &ListBox::pickDoubleClicked, this, &RomList::startRequested);

    stallTimer_.setSingleShot(true);
    stallTimer_.setInterval(kScanStallMs);
    connect(&stallTimer_, &QTimer::timeout, this, [this] {
        emit statusChanged(QString::fromLatin1(UiText::RomFolderNotAnswering).arg(folderText()));
    });
}

void RomList::pickAtNextScan(std::function<int(const NameList&)> choose) {
    pickAtNextScan_ = std::move(choose);
}

void RomList::startScan(bool keepPick, bool includeZipped) {
    // A scan started while another runs keeps the pick the first one kept.
    if (!keepPick) {
        pickAfterScan_.clear();
        pickAtNextScan_ = nullptr;
    } else if (list_->pickedRow() >= 0)
        pickAfterScan_ = list_->text(list_->pickedRow());
    // Until the scan ends the list is empty: GO! and a pick see what is shown.
    list_->clear();
    emit statusChanged(QString::fromLatin1(UiText::ScanningRomFolder).arg(folderText()));
    stallTimer_.start();
    scan_.start(session_.state().romDir.bytes(), includeZipped,
                [this](RomScan scan) { showScan(std::move(scan)); });
}

void RomList::showScan(RomScan scan) {
    stallTimer_.stop();
    int pick = pickAfterScan_.isEmpty() ? -1 : scan.names.indexOf(pickAfterScan_);
    pickAfterScan_.clear();
    if (pickAtNextScan_ && pick < 0)
        pick = pickAtNextScan_(scan.names);
    pickAtNextScan_ = nullptr;
    // The scan sorts in the list's own order, so its names become the list's
    // rows in one step.
    list_->setItems(std::move(scan.names));
    // The game did not change: no profile is loaded and no box shows.
    if (pick >= 0 && list_->pickQuietly(pick) && list_->currentRow() >= 0)
        list_->scrollTo(list_->model()->index(list_->currentRow(), 0),
                        QAbstractItemView::PositionAtCenter);
    count_ = scan.status;
    countIsCount_ = scan.failure.isEmpty();
    showStatus();
    emit scanFinished();
}

std::optional<QByteArray> RomList::pickedEntry() const {
    const int picked = list_->pickedRow();
    if (picked < 0)
        return std::nullopt;
    return list_->text(picked);
}

void RomList::repick() {
    const QByteArray& game = session_.selectedGame();
    const int row = game.isEmpty() ? -1 : list_->items().indexOf(game);
    if (row < 0 || !list_->pickQuietly(row))
        list_->dropPick();
}

QList<QByteArray> RomList::entries() const {
    return list_->items().toList();
}

void RomList::setPlayed(const QString& played) {
    played_ = played;
    if (!isScanning())
        showStatus();
}

void RomList::showStatus() {
    QString status = count_;
    // A folder that could not be listed shows nothing to filter: its reason stands alone.
    if (filter_->isFiltering() && countIsCount_) {
        const QString shown = QString::number(list_->shownCount());
        status = status.isEmpty() ? QString::fromLatin1(UiText::OnlyRomsShown).arg(shown)
                                  : QString::fromLatin1(UiText::RomsShown).arg(status, shown);
        if (list_->pickedRow() >= 0 && !list_->isRowShown(list_->pickedRow()))
            status = QString::fromLatin1(UiText::PickHidden)
                         .arg(status, fileNameText(list_->textView(list_->pickedRow())));
    }
    if (!played_.isEmpty())
        status = status.isEmpty() ? played_
                                  : QString::fromLatin1(UiText::WithPlayed).arg(status, played_);
    emit statusChanged(status);
}

QString RomList::folderText() const {
    const QByteArray& dir = session_.state().romDir.bytes();
    // An empty ROM directory is the root, as the scan takes it.
    return dir.isEmpty() ? QDir::toNativeSeparators(QDir::rootPath()) : settingsPathText(dir);
}
