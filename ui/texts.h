// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/product_names.h"

#include <QCoreApplication>
#include <QString>

// The texts the windows show, in one place, so that the words a user reports
// lead here. The services' texts are in services/messages.h; the resources'
// (the About box, the system menu) in res/strings.h.
namespace UiText {

// A text of this file in the language of the run (English where none is
// loaded). Marked texts are looked up by their English, their context
// "UiText".
inline QString tr(const char* text) {
    return QCoreApplication::translate("UiText", text);
}

// Captions of the message boxes.
constexpr char Warning[] = QT_TRANSLATE_NOOP("UiText", "Warning");
constexpr char Error[] = QT_TRANSLATE_NOOP("UiText", "Error");
constexpr char Notice[] = QT_TRANSLATE_NOOP("UiText", "NOTICE");
constexpr char StoreError[] = QT_TRANSLATE_NOOP("UiText", "ERROR");
constexpr char LoadingProfile[] = QT_TRANSLATE_NOOP("UiText", "Loading game specific INI");
constexpr char NoProfile[] = QT_TRANSLATE_NOOP("UiText", "No saved INI found");

// Start-up.
constexpr char SettingsDirectoryCreated[] =
    QT_TRANSLATE_NOOP("UiText", "Settings directory 'VELKcfg' not found...\nIt will be created.");
constexpr char ListFrequency[] =
    QT_TRANSLATE_NOOP("UiText", "Unable to open sample frequency list\n 'frequencys.lst'");
constexpr char ListBufferSize[] =
    QT_TRANSLATE_NOOP("UiText", "Unable to open sound buffer size list\n 'snd_buffer_sizes.lst'");
constexpr char ListLatency[] =
    QT_TRANSLATE_NOOP("UiText", "Unable to open sound latencys list\n 'snd_latencys.lst'");
constexpr char ListWidth[] =
    QT_TRANSLATE_NOOP("UiText", "Unable to open resolutionw list\n 'resolutionw.lst'");
constexpr char ListHeight[] =
    QT_TRANSLATE_NOOP("UiText", "Unable to open resolutionh list\n 'resolutionh.lst'");
constexpr char ListControls[] =
    QT_TRANSLATE_NOOP("UiText", "Unable to open controler list\n 'controls.lst'");

// The first start outside the emulator's folder.
constexpr char FirstStartCaption[] = VELK_NAME;
constexpr char FirstStartQuestion[] = QT_TRANSLATE_NOOP(
    "UiText", "VELK works in the emulator's folder, the one that holds vx.ini, and does not know "
              "yet where that is.\nThe folder it was started in holds no vx.ini.\n\n"
              "Choose the emulator's folder now?");
constexpr char FirstStartChoose[] = QT_TRANSLATE_NOOP("UiText", "Choose folder...");
constexpr char NotEmulatorFolder[] = QT_TRANSLATE_NOOP(
    "UiText",
    "'%1' holds no 'vx.ini': it is not the emulator's folder.\nChoose the folder that holds "
    "vx.ini.");

// The status line while the ROM folder is listed, and once it has kept the
// scan waiting for a few seconds.
constexpr char ScanningRomFolder[] = QT_TRANSLATE_NOOP("UiText", "Scanning '%1'...");
constexpr char RomFolderNotAnswering[] =
    QT_TRANSLATE_NOOP("UiText", "'%1' does not answer; still waiting...");

// The ROM list's filter field, and the status line while it filters.
constexpr char FilterPlaceholder[] =
    QT_TRANSLATE_NOOP("UiText", "Filter: type words of a name (Ctrl+F)");
constexpr char FilterName[] = QT_TRANSLATE_NOOP("UiText", "Filter the ROM list");
constexpr char RomsShown[] = QT_TRANSLATE_NOOP("UiText", "%1, %2 shown");
constexpr char OnlyRomsShown[] = QT_TRANSLATE_NOOP("UiText", "%1 shown");
// The filter hides the picked game, which stays picked: GO! starts it, and
// the settings shown are its own.
// The status line with the picked game's play after it.
constexpr char WithPlayed[] = QT_TRANSLATE_NOOP("UiText", "%1. %2");
constexpr char PickHidden[] =
    QT_TRANSLATE_NOOP("UiText", "%1; '%2' is picked, hidden by the filter");
constexpr char PickNotFavourite[] =
    QT_TRANSLATE_NOOP("UiText", "%1; '%2' is picked, not a favourite");

// The ROM list's order and view, under its filter field.
constexpr char OrderLabel[] = QT_TRANSLATE_NOOP("UiText", "&Order:");
constexpr char OrderName[] = QT_TRANSLATE_NOOP("UiText", "Order of the ROM list");
constexpr char OrderByName[] = QT_TRANSLATE_NOOP("UiText", "Name");
constexpr char OrderByLastPlayed[] = QT_TRANSLATE_NOOP("UiText", "Last played");
constexpr char OrderByMostPlayed[] = QT_TRANSLATE_NOOP("UiText", "Most played");
constexpr char FavouritesOnly[] = QT_TRANSLATE_NOOP("UiText", "&Favourites only");
constexpr char FavouritesOnlyName[] = QT_TRANSLATE_NOOP("UiText", "Favourites only");
// A favourite: the list's context menu and Ctrl+D mark or unmark the game,
// whose row then shows a star.
constexpr char FavouriteAction[] = QT_TRANSLATE_NOOP("UiText", "Favourite");
constexpr char FavouriteMark[] = QT_TRANSLATE_NOOP("UiText", "Favourite");
constexpr char FavouriteNotSaved[] =
    QT_TRANSLATE_NOOP("UiText", "'%1' could not be marked or unmarked as a favourite: %2");

// A chosen path that vx.ini cannot store.
constexpr char PathWithLineBreak[] = QT_TRANSLATE_NOOP(
    "UiText",
    "'%1' holds a line break, which 'vx.ini' cannot store. Nothing was changed; choose or "
    "rename another.");
constexpr char PathEndingInBlank[] = QT_TRANSLATE_NOOP(
    "UiText",
    "'%1' ends in a blank or tab, which 'vx.ini' cannot store. Nothing was changed; choose or "
    "rename another.");
constexpr char PathOutsideCodePage[] = QT_TRANSLATE_NOOP(
    "UiText",
    "'%1' holds characters that 'vx.ini' cannot store in this system's code page. Nothing was "
    "changed; choose or rename another.");

// The choosers' titles.
constexpr char ChooseExecutable[] =
    QT_TRANSLATE_NOOP("UiText", "Choose emulator executable file (vx.exe)");
constexpr char ChooseRomDirectory[] = QT_TRANSLATE_NOOP("UiText", "Choose rom directory");
constexpr char ChooseEepromDirectory[] = QT_TRANSLATE_NOOP("UiText", "Choose Eprom directory");
constexpr char ChooseBootrom[] =
    QT_TRANSLATE_NOOP("UiText", "Choose bootrom file (i.e. jagboot.rom)");
// The choosers' file types ("All Files" with its pattern after it), and what
// they refuse.
constexpr char ExecutableFileType[] = QT_TRANSLATE_NOOP("UiText", "executable file");
constexpr char BootromFileType[] = QT_TRANSLATE_NOOP("UiText", "bootrom file");
constexpr char AllFiles[] = QT_TRANSLATE_NOOP("UiText", "All Files");
constexpr char PathTooLong[] = QT_TRANSLATE_NOOP(
    "UiText",
    "'%1' is too long: its path takes %2 bytes, and at most %3 can be stored. Nothing was "
    "changed; choose or rename another.");
constexpr char FileTypeTooLong[] = QT_TRANSLATE_NOOP(
    "UiText",
    "The file type '%1' is too long for the chooser: at most 10 characters for the extension and "
    "100 for its description.");

// A question's button that answers no; a selector's arrows, as a screen
// reader names them.
constexpr char Cancel[] = QT_TRANSLATE_NOOP("UiText", "Cancel");
constexpr char PreviousItem[] = QT_TRANSLATE_NOOP("UiText", "Previous item");
constexpr char NextItem[] = QT_TRANSLATE_NOOP("UiText", "Next item");

constexpr char ChooseEmulatorFolder[] =
    QT_TRANSLATE_NOOP("UiText", "Choose the emulator's folder (it holds vx.ini)");

// The settings history window and the main window's way to it.
constexpr char SettingsHistoryAction[] = QT_TRANSLATE_NOOP("UiText", "Settings &history...");
constexpr char HistoryOfGame[] = QT_TRANSLATE_NOOP("UiText", "&Earlier settings of %1:");
constexpr char HistoryNoGame[] = QT_TRANSLATE_NOOP(
    "UiText", "Pick a game in the ROM list first: its earlier settings show here.");
constexpr char HistoryNone[] = QT_TRANSLATE_NOOP("UiText", "(none kept yet)");
constexpr char HistorySame[] = QT_TRANSLATE_NOOP("UiText", "(the same as now)");
constexpr char HistoryReplaced[] = QT_TRANSLATE_NOOP("UiText", "%1  used until then");
constexpr char HistoryBeforeChange[] =
    QT_TRANSLATE_NOOP("UiText", "%1  held before a restore, copy or reset");
constexpr char HistoryEmulator[] =
    QT_TRANSLATE_NOOP("UiText", "%1  the emulator changed %2 at its exit");
constexpr char HistoryAnd[] = QT_TRANSLATE_NOOP("UiText", " and ");
constexpr char HistoryDateFormat[] = "yyyy-MM-dd HH:mm";

} // namespace UiText
