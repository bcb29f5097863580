// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scratch_folder.h"
#include "standin.h"
#include "test_files.h"
#include "ui/launcher_app.h"
#include "ui/launcher_window.h"
#include "ui/layer/choosers.h"
#include "ui/layer/message_box.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QWidget;

// A scratch emulator directory (scratch_folder.h: the root is the emulator's
// folder) made current for the length of one test, with its own empty
// location store, every message box recorded and every question and chooser
// answered from a queue instead of the screen. Restores the previous
// directory and the seams when it ends.
class UiFixture : public ScratchFolder {
public:
    UiFixture();
    ~UiFixture();

    // Makes saving to the fixture's location store fail.
    void blockLocationStore() const;

    // Recorded boxes as "caption | text", in the order shown, questions too.
    QStringList boxes;
    QList<QWidget*> boxOwners;
    // The answers to questions in turn; a question beyond them is cancelled.
    QList<bool> questionAnswers;
    // Chooser calls seen, and the answers handed out in turn (nullopt: cancel).
    QList<ChooserRequest> chooserRequests;
    QList<std::optional<QString>> chooserAnswers;
};

// One box as the fixture records it.
QString box(const QString& caption, const QString& text);

// A game's profile as the launcher writes one over the fixture's vx.ini
// (completeConfig), lines (of "key value") after it.
QByteArray profileWith(const UiFixture& fx, const QByteArray& lines);

// The box of a start that finds no stored emulator in the fixture's store:
// on Linux and macOS it names the settings file, a notice where none exists
// yet, an "Error" where it cannot be read; Windows names its registry key.
QString noStoredEmulatorBox(const UiFixture& fx, bool storeExists = false);

// The list items a list box or selector shows, top to bottom, as exact bytes.
class ListBox;
QList<QByteArray> itemsOf(const ListBox& list);

// A user's click on the list's item at index (scrolled into view first); on
// a list that takes double-clicks (the ROM list) it returns once the click's
// pick is made, when the double-click interval has passed.
void clickItem(ListBox& list, int index);
// A user's click on the item with these exact bytes; a test failure when the
// list holds none.
void pickItem(ListBox& list, const QByteArray& item);
// The bytes of the selected item, empty when none is selected.
QByteArray currentText(const ListBox& list);
// A user's double-click there: press, release, press and release, as the
// window system delivers it (the second press arrives as a double-click).
void doubleClickItem(ListBox& list, int index);

// Waits (a few seconds at most) until the window's ROM scan has ended and
// the list shows its result; false when it has not.
bool waitForRomScan(const LauncherWindow& dlg);

// Presses GO! once the double-start guard's time (the double-click interval)
// has passed since an earlier start, as a user's second GO! would come, and
// waits for it to end (waitForGo).
void pressGo(LauncherWindow& dlg);
// Waits (a few seconds at most) until a GO! waiting for the ROM folder's
// answer has started the game or told why not; false when it has not.
bool waitForGo(const LauncherWindow& dlg);

// Presses GO! and answers the record of the stand-in's start; the record is
// removed first, for the next one.
StandinRecord goAndRecord(LauncherWindow& dlg, const QString& record);

// Chooses the stand-in emulator as the executable through the window's handler.
void chooseStandin(UiFixture& fx, LauncherWindow& dlg);

// A main window started and shown over a prepared directory: vx.ini naming
// "roms" (writeConfig, with extra lines), the lists, the settings directory, the ROMs
// one.jag, two.jag and three.zip, and a stored location so no box shows.
// The boxes of the start are cleared.
struct StartedWindow {
    explicit StartedWindow(UiFixture& fx, const QByteArray& extraConfig = QByteArray());
    LauncherApp app;
    std::unique_ptr<LauncherWindow> dlg;
};
