// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window module's entry (app/window_module.h): built into the module
// only, never into the launcher's executable.

#include "app/window_module.h"

#include "res/version.h"
#include "services/emulator_process.h"
#include "services/language.h"
#include "ui/launcher_app.h"
#include "ui/window_application.h"

#if defined(_WIN32)
#define VELK_WINDOW_EXPORT __declspec(dllexport)
#else
#define VELK_WINDOW_EXPORT __attribute__((visibility("default")))
#endif

namespace {

int runWindow(int& argc, char** argv, bool stayHere, int statusWithoutDisplay, const char* waiter) {
    // The module holds its own copy of the services: the emulator is started
    // through the same waiter here as on the command line.
    setEmulatorWaiter(QByteArray(waiter), thisProgramPath());
    // The session the windows work in: zero at start, alive until the
    // application object is gone.
    LauncherApp launcher;
    const QString language = languageAsked(argc, argv);
    const auto app = makeWindowApplication(argc, argv, statusWithoutDisplay);
    // Before the first window is made, and its texts with it.
    useLanguage(language);
    launcher.runWindow(stayHere ? LauncherApp::StayHere : LauncherApp::FindEmulatorFolder);
    return 0;
}

const WindowModule module{VELK_VERSION_STRING, runWindow};

} // namespace

extern "C" VELK_WINDOW_EXPORT const WindowModule* velkWindowModule() {
    return &module;
}
