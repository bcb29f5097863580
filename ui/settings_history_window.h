// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/settings_merge.h"
#include "services/game_session.h"
#include "services/settings_history.h"
#include "ui/layer/template_dialog.h"

#include <QByteArray>
#include <QList>

// The selected game's earlier settings (GameSession::history), newest first,
// with what bringing the one picked back changes, key by key; and the other
// listed games to copy settings from. Restore, copy and reset make picks in
// the session, as the main window's controls do: nothing is written until
// GO!. settingsPicked tells the main window which keys to show again, at once.
class SettingsHistoryWindow : public TemplateDialog {
    Q_OBJECT

public:
    // games: the ROM list's entries, the selected one among them.
    SettingsHistoryWindow(GameSession& session, const QList<QByteArray>& games,
                          QWidget* owner = nullptr);

    // What the list shows, newest first.
    const QList<HistoryVersion>& shownVersions() const { return versions_; }

signals:
    void settingsPicked(const SettingsKeySet& keys);

private:
    void fill();
    void showDifferences();
    void restore();
    void copyFromGame();
    void reset();
    void picked(const SessionResult& result);

    GameSession& session_;
    QList<QByteArray> games_; // the others, as the list shows them
    QList<HistoryVersion> versions_;
};
