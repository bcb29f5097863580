// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/word_match.h"

#include <QLineEdit>

#include <memory>

class QTimer;

class ListBox;

// A field that narrows a list box, as it is typed, to the names holding
// every typed word (core/word_match.h). It sits inside the list's own area,
// over its rows, and comes before the list in the tab order. Filtering picks
// nothing: the list's pick stays picked while it is shown, and else its
// first row shown is current. While it narrows the list, Up and Down move
// the current row (ListBox::currentRow); else Down moves into the list.
// Escape clears the field, and is never the window's.
// A list refilled is filtered again by the same words. A long list is
// searched over several turns of the event loop, so that no keystroke holds
// the window longer than a frame; the list shows what the last search found
// until the next one ends.
class ListFilterField : public QLineEdit {
    Q_OBJECT

public:
    explicit ListFilterField(ListBox* list);

    // Whether the list shows only the names holding the words typed.
    bool isFiltering() const { return !shownWords_.isEmpty(); }
    // Whether a search of the list is under way.
    bool isSearching() const { return bool(search_); }
    // A row of controls that work on the list too, placed under the field
    // inside the list's area, as wide as the field.
    void setBar(QWidget* bar);

signals:
    // What the list shows changed: new words, or the list refilled while filtering.
    void filterApplied();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The clear button, made at the field's first focus or text.
    void addClearButton();
    void applyWords();
    // Searches on until the turn's time is spent, then in the next turn.
    void searchOn();
    void place();

    ListBox* list_;
    QWidget* rows_; // the list's viewport
    QWidget* bar_ = nullptr;
    QList<QByteArray> words_;      // the words typed
    QList<QByteArray> shownWords_; // the words the list shows the names of
    std::vector<int> shownRows_;
    std::unique_ptr<SteppedMatch> search_; // for words_, while under way
    QTimer* searchTurn_;
    int reservedTop_ = -1;
};
