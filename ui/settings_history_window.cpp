// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/settings_history_window.h"

#include "core/file_name.h"
#include "res/dialog_templates.h"
#include "res/resource_ids.h"
#include "services/game_session.h"
#include "services/messages.h"
#include "ui/layer/list_box.h"
#include "ui/layer/message_box.h"
#include "ui/texts.h"

#include <QPushButton>

namespace {

QString dateText(const QDateTime& when) {
    // The moment is shown in the user's own time zone, in the form 2026-03-05 14:30.
    return when.toLocalTime().toString(QString::fromLatin1(UiText::HistoryDateFormat));
}

QString versionText(const HistoryVersion& version) {
    const QString date = dateText(version.when);
    switch (version.kind) {
    case HistoryVersion::Replaced:
        return UiText::tr(UiText::HistoryReplaced).arg(date);
    case HistoryVersion::BeforeChange:
        return UiText::tr(UiText::HistoryBeforeChange).arg(date);
    case HistoryVersion::Emulator:
        // Both values go in with one arg call, so a percent sign within the differences is not
        // taken for a placeholder.
        return UiText::tr(UiText::HistoryEmulator)
            .arg(date, settingsDifferences(version.before, version.settings, version.keys)
                           .join(UiText::tr(UiText::HistoryAnd)));
    }
    // Reached only by a kind outside the three cases; the row then shows the bare date.
    return date;
}

// A list item's bytes for a text, as the list shows names.
QByteArray itemOf(const QString& text) {
    return fileNameBytes(text);
}

} // namespace

SettingsHistoryWindow::SettingsHistoryWindow(GameSession& session, const QList<QByteArray>& games,
                                             QWidget* owner)
    : TemplateDialog(settingsHistoryTemplate(), owner), session_(session) {
    // The selected game is left out, as copying from itself would change nothing. The order of the
    // rest is kept, so a row of the games list is also an index into games_.
    for (const QByteArray& game : games) {
        if (game != session_.selectedGame())
            games_ << game;
    }
    listBox(ResId::HistoryGames)->setItems(games_);
    connect(listBox(ResId::HistoryVersions), &ListBox::selectionChangedByUser, this,
            &SettingsHistoryWindow::showDifferences);
    // A double-click brings the version back, as Restore (Enter) does.
    listBox(ResId::HistoryVersions)->setDoubleClickable(true);
    // A double-click does not pass through the Restore button and its enabled state, so restore
    // checks the row again itself.
    connect(listBox(ResId::HistoryVersions), &ListBox::pickDoubleClicked, this,
            &SettingsHistoryWindow::restore);
    connect(button(ResId::HistoryRestore), &QPushButton::clicked, this,
            &SettingsHistoryWindow::restore);
    connect(button(ResId::HistoryCopy), &QPushButton::clicked, this,
            &SettingsHistoryWindow::copyFromGame);
    connect(button(ResId::HistoryReset), &QPushButton::clicked, this,
            &SettingsHistoryWindow::reset);
    connect(button(ResId::HistoryClose), &QPushButton::clicked, this, &QDialog::accept);
    connect(listBox(ResId::HistoryGames), &ListBox::pickDoubleClicked, this,
            &SettingsHistoryWindow::copyFromGame);
    listBox(ResId::HistoryGames)->setDoubleClickable(true);
    fill();
}

// Builds the window's state anew from the session. It runs at construction and again after each
// restore, copy or reset, which can alter both settings and history.
void SettingsHistoryWindow::fill() {
    const bool game = !session_.selectedGame().isEmpty();
    QString caption = UiText::tr(UiText::HistoryNoGame);
    if (game) {
        QString name = fileNameText(session_.selectedGame());
        // A single & in a label marks a shortcut key, so it is doubled in the name: "Tom & Jerry"
        // is passed as "Tom && Jerry" and shows as written.
        caption = UiText::tr(UiText::HistoryOfGame)
                      .arg(name.replace(QLatin1Char('&'), QLatin1String("&&")));
    }
    setText(ResId::HistoryVersionsLabel, caption);
    const SettingsHistory history = session_.history();
    versions_.clear();
    // Walked backwards to put the newest first; the list's items are then made in the order of
    // versions_.
    for (auto it = history.versions.crbegin(); it != history.versions.crend(); ++it)
        versions_ << *it;
    QList<QByteArray> items;
    for (const HistoryVersion& version : versions_)
        items << itemOf(versionText(version));
    ListBox* list = listBox(ResId::HistoryVersions);
    list->setItems(items);
    if (!history.read && !history.read.isMissing())
        list->insertItem(0, itemOf(historyUnreadableMessage(session_.state().profilePath.bytes(),
                                                            history.read)));
    // This row is only a notice and has no entry in versions_, so picking it enables nothing: row
    // 0 is not below size 0.
    if (versions_.isEmpty() && game)
        list->addItem(itemOf(UiText::tr(UiText::HistoryNone)));
    if (!versions_.isEmpty())
        list->pickQuietly(0);
    // Called even when no version is picked, so that old differences are cleared and Restore is
    // disabled.
    showDifferences();
    button(ResId::HistoryReset)->setEnabled(game);
    // A copy needs a selected game to receive the settings and another one to give them.
    button(ResId::HistoryCopy)->setEnabled(game && !games_.isEmpty());
    listBox(ResId::HistoryGames)->setEnabled(game && !games_.isEmpty());
}

void SettingsHistoryWindow::showDifferences() {
    const int row = listBox(ResId::HistoryVersions)->currentRow();
    // The current row is -1 when none is picked, and a notice row can lie past the end of
    // versions_; neither counts as a version.
    const bool picked = row >= 0 && row < versions_.size();
    QList<QByteArray> items;
    if (picked) {
        const HistoryVersion& version = versions_.at(row);
        // Compares the settings as they are now with those the version would bring back, limited
        // to the keys it covers.
        for (const QString& words :
             settingsDifferences(session_.settings(), version.restored(), version.keys))
            items << itemOf(words);
        if (items.isEmpty())
            items << itemOf(UiText::tr(UiText::HistorySame));
    }
    listBox(ResId::HistoryDifferences)->setItems(items);
    button(ResId::HistoryRestore)->setEnabled(picked);
}

// The common end of restore, copy and reset: warnings first, then the changed keys to the
// listener, then the window filled again. The signal is left out when no key changed, but the
// refill is not.
void SettingsHistoryWindow::picked(const SessionResult& result) {
    for (const QString& warning : result.warnings())
        showMessageBox(this, warning, UiText::tr(UiText::Warning));
    if (result.changed.any())
        emit settingsPicked(result.changed);
    fill();
}

void SettingsHistoryWindow::restore() {
    const int row = listBox(ResId::HistoryVersions)->currentRow();
    if (row < 0 || row >= versions_.size())
        return;
    // A copy, as picked leads to fill, which clears versions_.
    const HistoryVersion version = versions_.at(row);
    picked(session_.bringBack(version.restored(), version.keys));
}

void SettingsHistoryWindow::copyFromGame() {
    const int row = listBox(ResId::HistoryGames)->currentRow();
    // Without a picked row there is no game to copy from, and the session is left alone.
    if (row < 0 || row >= games_.size())
        return;
    picked(session_.copyFromGame(games_.at(row)));
}

void SettingsHistoryWindow::reset() {
    // Needs no row, only a selected game, without which fill keeps the button disabled.
    picked(session_.resetToShared());
}
