// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/name_list.h"
#include "services/play_history.h"
#include "services/rom_order.h"
#include "services/rom_scan_runner.h"

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

class GameSession;
class ListArranger;
class ListBox;
class ListFilterField;
class QAction;
class QCheckBox;
class QComboBox;

// The main window's ROM list: the template's list box with its filter field
// over it, filled by a scan of the session's ROM folder, and the status
// line's text of what it shows. It says which entry the user picks (picked)
// and when a pick is to start (startRequested); what a pick loads is the
// window's. Under the filter field, the order of the list ("Order:", from
// the play history) and its view ("Favourites only"), which the user's store
// keeps between runs; the favourites (services/favourites.h) are marked with
// a star, and Ctrl+D or the list's context menu marks or unmarks the
// selected game.
class RomListPanel : public QObject {
    Q_OBJECT

public:
    RomListPanel(ListBox* list, GameSession& session, QObject* parent = nullptr);

    ListBox* listBox() const { return list_; }
    ListFilterField* filter() const { return filter_; }

    // A rescan lists the ROM folder on a thread of its own: the list is empty
    // and the status line says so until the scan ends, and a scan still
    // running is dropped. keepPick: the ROM picked is picked again, quietly,
    // when the new list holds it.
    void startScan(bool keepPick, bool includeZipped);
    bool isScanning() const { return scan_.isRunning(); }
    // The next scan that finds no pick to keep picks the row choose gives
    // (-1: none), quietly; once, and not after a scan that keeps no pick.
    void pickAtNextScan(std::function<int(const NameList&)> choose);

    // The entry picked, also while the filter hides it; nothing when none.
    std::optional<QByteArray> pickedEntry() const;
    // Picks the game the session holds, quietly (none: no pick).
    void repick();
    // Every entry, in the folder's order.
    QList<QByteArray> entries() const;

    // Words after the count in the status line (the picked game's play); shown at once.
    void setPlayed(const QString& played);
    // The status line after a scan: its count, how many are shown while
    // filtering, and the picked game's play.
    void showStatus();

    RomOrder order() const { return order_; }
    void setOrder(RomOrder order);
    bool isFavouritesOnly() const { return favouritesOnly_; }
    void setFavouritesOnly(bool on);
    // Marks the selected game a favourite, or no longer (the picked one
    // while none is selected); saved at once.
    void toggleFavourite();
    // A run ended: the orders by play are made again.
    void playChanged();
    // A change of order or view is still being worked out (the list shows
    // the rows it showed until then).
    bool isArranging() const;

    QComboBox* orderBox() const { return orderBox_; }
    QCheckBox* favouritesBox() const { return favouritesBox_; }
    QAction* favouriteAction() const { return favouriteAction_; }

signals:
    // The user picked an entry (pickedEntry).
    void picked();
    // The user asked for the picked entry to start (a double-click on it).
    void startRequested();
    // The list holds the latest scan's names.
    void scanFinished();
    void statusChanged(const QString& text);
    // A favourite could not be saved; the text says why.
    void failed(const QString& text);

private:
    void showScan(RomScan scan);
    QString folderText() const;
    void addViewControls();
    // The list shown in the order and view chosen.
    void arrange();
    void storeView() const;
    void showFavouriteAction();

    ListBox* list_;
    GameSession& session_;
    ListFilterField* filter_;
    RomScanRunner scan_{this};
    QByteArray pickAfterScan_; // the ROM to pick again once the scan ends; "" for none
    std::function<int(const NameList&)> pickAtNextScan_;
    QTimer stallTimer_;        // tells the user the folder has not answered yet
    QString count_;            // the last scan's status line
    bool countIsCount_ = true; // and it is a count, not why the folder was not listed
    QString played_;
    RomOrder order_ = RomOrder::Name;
    bool favouritesOnly_ = false;
    QSet<QByteArray> favourites_;
    PlayHistory history_; // read for an order by play
    QComboBox* orderBox_ = nullptr;
    QCheckBox* favouritesBox_ = nullptr;
    QAction* favouriteAction_ = nullptr;
    ListArranger* arranger_ = nullptr;
};
