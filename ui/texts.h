// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/product_names.h"

// The texts the windows show, in one place, so that the words a user reports
// lead here. The services' texts are in services/messages.h; the resources'
// (the About box, the system menu) in res/strings.h.
namespace UiText {

// Captions of the message boxes.
constexpr char Warning[] = "Warning";
constexpr char Error[] = "Error";
constexpr char Notice[] = "NOTICE";
constexpr char StoreError[] = "ERROR";
constexpr char LoadingProfile[] = "Loading game specific INI";
constexpr char NoProfile[] = "No saved INI found";

// Start-up.
constexpr char SettingsDirectoryCreated[] =
    "Settings directory 'VELKcfg' not found...\nIt will be created.";
constexpr char ListFrequency[] = "Unable to open sample frequency list\n 'frequencys.lst'";
constexpr char ListBufferSize[] = "Unable to open sound buffer size list\n 'snd_buffer_sizes.lst'";
constexpr char ListLatency[] = "Unable to open sound latencys list\n 'snd_latencys.lst'";
constexpr char ListWidth[] = "Unable to open resolutionw list\n 'resolutionw.lst'";
constexpr char ListHeight[] = "Unable to open resolutionh list\n 'resolutionh.lst'";
constexpr char ListControls[] = "Unable to open controler list\n 'controls.lst'";

// The first start outside the emulator's folder.
constexpr char FirstStartCaption[] = VELK_NAME;
constexpr char FirstStartQuestion[] =
    "VELK works in the emulator's folder, the one that holds vx.ini, and does not know "
    "yet where that is.\nThe folder it was started in holds no vx.ini.\n\n"
    "Choose the emulator's folder now?";
constexpr char FirstStartChoose[] = "Choose folder...";
constexpr char NotEmulatorFolder[] =
    "'%1' holds no 'vx.ini': it is not the emulator's folder.\nChoose the folder that holds "
    "vx.ini.";

// The status line while the ROM folder is listed, and once it has kept the
// scan waiting for a few seconds.
constexpr char ScanningRomFolder[] = "Scanning '%1'...";
constexpr char RomFolderNotAnswering[] = "'%1' does not answer; still waiting...";

// The ROM list's filter field, and the status line while it filters.
constexpr char FilterPlaceholder[] = "Filter: type words of a name (Ctrl+F)";
constexpr char FilterName[] = "Filter the ROM list";
constexpr char RomsShown[] = "%1, %2 shown";
constexpr char OnlyRomsShown[] = "%1 shown";
// The filter hides the picked game, which stays picked: GO! starts it, and
// the settings shown are its own.
// The status line with the picked game's play after it.
constexpr char WithPlayed[] = "%1. %2";
constexpr char PickHidden[] = "%1; '%2' is picked, hidden by the filter";
constexpr char PickNotFavourite[] = "%1; '%2' is picked, not a favourite";

// The ROM list's order and view, under its filter field.
constexpr char OrderLabel[] = "&Order:";
constexpr char OrderName[] = "Order of the ROM list";
constexpr char OrderByName[] = "Name";
constexpr char OrderByLastPlayed[] = "Last played";
constexpr char OrderByMostPlayed[] = "Most played";
constexpr char FavouritesOnly[] = "&Favourites only";
constexpr char FavouritesOnlyName[] = "Favourites only";
// A favourite: the list's context menu and Ctrl+D mark or unmark the game,
// whose row then shows a star.
constexpr char FavouriteAction[] = "Favourite";
constexpr char FavouriteMark[] = "Favourite";
constexpr char FavouriteNotSaved[] = "'%1' could not be marked or unmarked as a favourite: %2";

// A chosen path that vx.ini cannot store.
constexpr char PathWithLineBreak[] =
    "'%1' holds a line break, which 'vx.ini' cannot store. Nothing was changed; choose or "
    "rename another.";
constexpr char PathEndingInBlank[] =
    "'%1' ends in a blank or tab, which 'vx.ini' cannot store. Nothing was changed; choose or "
    "rename another.";
constexpr char PathOutsideCodePage[] =
    "'%1' holds characters that 'vx.ini' cannot store in this system's code page. Nothing was "
    "changed; choose or rename another.";

// The choosers' titles.
constexpr char ChooseExecutable[] = "Choose emulator executable file (vx.exe)";
constexpr char ChooseRomDirectory[] = "Choose rom directory";
constexpr char ChooseEepromDirectory[] = "Choose Eprom directory";
constexpr char ChooseBootrom[] = "Choose bootrom file (i.e. jagboot.rom)";
constexpr char ChooseEmulatorFolder[] = "Choose the emulator's folder (it holds vx.ini)";

// The settings history window and the main window's way to it.
constexpr char SettingsHistoryAction[] = "Settings &history...";
constexpr char HistoryOfGame[] = "&Earlier settings of %1:";
constexpr char HistoryNoGame[] =
    "Pick a game in the ROM list first: its earlier settings show here.";
constexpr char HistoryNone[] = "(none kept yet)";
constexpr char HistorySame[] = "(the same as now)";
constexpr char HistoryReplaced[] = "%1  used until then";
constexpr char HistoryBeforeChange[] = "%1  held before a restore, copy or reset";
constexpr char HistoryEmulator[] = "%1  the emulator changed %2 at its exit";
constexpr char HistoryAnd[] = " and ";
constexpr char HistoryDateFormat[] = "yyyy-MM-dd HH:mm";

} // namespace UiText
