// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Resource and control identifiers of the launcher's windows. A control's
// object name is derived from its id's name here: a template row names its id
// with VELK_CONTROL (res/dialog_template.h), and "Go" gives "goButton".
namespace ResId {

// Templates, icon, strings.
constexpr int AboutBox = 100;
constexpr int AboutMenuString = 101; // "&About VELK..."
constexpr int MainWindow = 102;
constexpr int AppIcon = 128;
constexpr int ControllerWindow = 129;
constexpr int AboutCommand = 16; // system-menu command of the About entry

// Main window (template 102).
constexpr int Go = 1000;
constexpr int Cancel = 2;
constexpr int ExePathField = 1001;
constexpr int ChooseExecutable = 1002;
constexpr int Sound = 1005;
constexpr int Dsp = 1006;
constexpr int Fullscreen = 1007;
constexpr int ShowFps = 1008;
constexpr int BootFromBootrom = 1009;
constexpr int About = 1010;
constexpr int RomDirField = 1012;
constexpr int ChooseRomDirectory = 1013;
constexpr int RomList = 1014;
constexpr int IncludeZipped = 1016;
constexpr int StatusLine = 1017;
constexpr int Rescan = 1018;
constexpr int Frequency = 1019;
constexpr int BufferSize = 1022;
constexpr int Latency = 1023;
constexpr int EepromField = 1024;
constexpr int ChooseEeprom = 1025;
constexpr int BootromField = 1027;
constexpr int ChooseBootrom = 1028;
constexpr int ConfigureControllers = 1029;
constexpr int Width = 1031;
constexpr int Height = 1032;
constexpr int SettingsPerGame = 1075;

// Controller window (template 129).
constexpr int ControllerOk = 1072;
constexpr int PadUp = 1074;
constexpr int PadDown = 1075;
constexpr int PadLeft = 1076;
constexpr int PadRight = 1077;
constexpr int PadA = 1078;
constexpr int PadB = 1079;
constexpr int PadC = 1080;
constexpr int Pad1 = 1081;
constexpr int Pad2 = 1082;
constexpr int Pad5 = 1083;
constexpr int Pad9 = 1084;
constexpr int Pad3 = 1085;
constexpr int Pad4 = 1086;
constexpr int Pad6 = 1087;
constexpr int Pad7 = 1088;
constexpr int Pad8 = 1089;
constexpr int Pad0 = 1090;
constexpr int PadOption = 1091;
constexpr int PadPause = 1092;

// Settings history window (template 130).
constexpr int SettingsHistoryWindow = 130;
constexpr int HistoryVersionsLabel = 1200;
constexpr int HistoryVersions = 1201;
constexpr int HistoryDifferences = 1202;
constexpr int HistoryRestore = 1203;
constexpr int HistoryReset = 1204;
constexpr int HistoryGames = 1205;
constexpr int HistoryCopy = 1206;
constexpr int HistoryClose = 1207;

// About box (template 100).
constexpr int AboutVersionText = 1;
constexpr int AboutCreditText = 2;

} // namespace ResId
