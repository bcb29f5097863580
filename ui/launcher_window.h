// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/settings_merge.h"
#include "services/game_session.h"
#include "services/rom_check.h"
#include "ui/layer/choosers.h"
#include "ui/layer/template_dialog.h"

#include <QElapsedTimer>
#include <QIcon>
#include <QString>

#include <initializer_list>
#include <optional>
#include <utility>

class FileWatch;
class NameList;
class ListFilterField;
class RomListPanel;

// The main window. It keeps no settings beyond its controls: what the
// handlers pick goes into the session it was given, whose answers it shows in
// its controls and boxes. While open it watches vx.ini and the selected
// game's profile, so that its controls show what the next GO! starts. The
// choosers and the controller window it opens have no owner (nullptr): they
// are modal over the whole application.
class LauncherWindow : public TemplateDialog {
    Q_OBJECT

public:
    // Builds the window and runs the start-up sequence, before the window is
    // first shown, so its boxes come first. Leaves the keyboard focus on
    // "GO!". Run it with exec() until Cancel.
    explicit LauncherWindow(GameSession& session, QWidget* parent = nullptr);

    // A rescan lists the ROM folder on a thread of its own: the list is empty
    // and the status line says so until the scan ends, and a scan still
    // running is dropped. The ROM picked before is picked again, quietly,
    // when the new list holds it.
    bool isScanningRoms() const;

    // GO! has asked the ROM folder whether the picked ROM is still there and
    // waits for the answer (half a second at most) beside the event loop.
    // Until it comes, nothing that changes what GO! starts is taken: the
    // controls that would change it refuse the user's input, and a second
    // GO! starts nothing.
    bool isLaunchPending() const { return romCheck_.isRunning(); }

    // The ROM list (ui/rom_list/rom_list_panel.h) and the field over it that
    // filters it (ui/layer/list_filter_field.h).
    RomListPanel* romList() const { return romList_; }
    ListFilterField* romFilter() const;

    // The size it first opens at, before its user gave it one: tall enough
    // for about 20 rows of the ROM list (the screen may then take some).
    QSize firstSize() const;

    QIcon appIcon;

signals:
    // The ROM list holds the latest scan's names.
    void romScanFinished();
    // A change of vx.ini or the selected game's profile on disk was taken in.
    void changesTakenIn();
    // A GO! ended: the emulator started, or a box said why not.
    void launchFinished();

protected:
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    // The window's operations over the services, run by its controls.
    void rescanRoms();
    void launchSelectedRom();
    void loadSelectedProfile();
    void onAbout();
    void onChooseExecutable();
    void onChooseRomDirectory();
    void onChooseEepromDirectory();
    void onChooseBootrom();
    void onConfigureControllers();
    // The picked game's earlier settings (ui/settings_history_window.h).
    void onSettingsHistory();

private:
    void bindControls();
    // Reads the files and fills the controls; its boxes come before the window shows.
    void startUp();
    void storeEmulatorLocation();
    // GO!'s start once the ROM folder answered its check (or did not in time).
    void finishLaunch(const std::optional<QByteArray>& romEntry, const LaunchOptions& options,
                      const std::optional<RomCheck>& check);
    // Whether the user's input event to watched is refused while GO! waits.
    bool refusedWhileLaunching(QObject* watched, const QEvent* event) const;
    void showCheckBoxes();
    void checkBoxesWhereOn(std::initializer_list<std::pair<int, bool>> boxes);
    void showTextFields();
    // Shows the held values of keys in their controls (every key when all).
    void showSettings(const SettingsKeySet& keys);
    // Shows a session's notes in boxes, then its changed keys; true when it
    // changed the ROM directory (the list is scanned again).
    bool showResult(const SessionResult& result);
    // Watches vx.ini, the emulator folder, and the selected game's profile and its folder.
    void watchFiles();
    // What the watched files looked like when the launcher last read or
    // wrote them: a change event that finds them so is its own save.
    QStringList fileMarks() const;
    void takeInChanges();
    // Tells of the game GO! started once its end is recorded, when it ended
    // at once, failing or by a signal.
    void checkStartedRun();
    // The picked game's play (the play history) after the count in the status line.
    void showPlayed();
    void fillOptionSelectors();
    // A scan of the ROM folder; keepPick: pick the picked ROM again when listed.
    void startRomScan(bool keepPick);
    // The first scan picks the game the last GO! started, with its settings.
    int pickLastLaunched(const NameList& names);
    void message(const QString& text, const char* caption);
    // A chosen path as vx.ini holds it, or nothing (and a box says why) when
    // vx.ini cannot store it.
    std::optional<QByteArray> settingsPath(const QByteArray& chosen);
    // The path a chooser picked, as vx.ini holds it when forSettings; nothing
    // for a cancel, and for a refusal, which a box tells.
    std::optional<QByteArray> takeChosen(const ChooserAnswer& answer, bool forSettings = true);

    GameSession& session_;
    RomListPanel* romList_ = nullptr;
    FileWatch* fileWatch_ = nullptr;
    QByteArray runGame_; // the game the last GO! started, and when, until its end is told
    qint64 runStartedMs_ = 0;
    bool showPlayedAfterScan_ = false; // the game picked at start, once listed
    QString unreadableTold_;           // the status line's last "cannot be read", told once
    QElapsedTimer lastStart_;          // a second GO! this soon after a start starts nothing
    QStringList marks_;                // fileMarks() as last read or written
    ChooserStartLookup* chooserStart_ = new ChooserStartLookup(this);
    // GO!'s check that the picked ROM is still there.
    RomCheckRunner romCheck_{this};
};
