// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window's side of the launcher lives in a library of its own, the window
// module (velk-window), which the launcher loads only to open a window
// (app/window_loader.h): --launch, --help, --version and -C answer without
// mapping Qt Gui, Qt Widgets or what they bring (fonts, the window system,
// D-Bus), which would cost a command-line start three times its own work.
struct WindowModule {
    // The build's version: a module of another build is refused, not called.
    const char* version;
    // Runs the main window until it is closed and answers the process's exit
    // status: in the current folder as it is (stayHere: -C DIR was given),
    // else in the emulator's folder found as at any start. Where no display
    // can be reached it says so and ends the process with statusWithoutDisplay.
    // The emulator is started through waiter (waiterProgramPath()).
    int (*run)(int& argc, char** argv, bool stayHere, int statusWithoutDisplay, const char* waiter);
};

// The one symbol the module exports: extern "C" const WindowModule* NAME().
inline constexpr char kWindowModuleEntry[] = "velkWindowModule";
