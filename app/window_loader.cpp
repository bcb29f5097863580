// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_loader.h"

#include "app/library_file.h"
#include "cli/console.h"
#include "core/file_name.h"
#include "res/version.h"
#include "services/emulator_process.h"
#include "services/messages.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

// Where the module lies: a path relative to this executable's folder, or an
// absolute one (a test's copy of the launcher, with a module of its own).
#ifndef VELK_WINDOW_MODULE
#error "VELK_WINDOW_MODULE names the window module's file"
#endif

// The waiter's place, in the same way.
#ifndef VELK_WAITER_PROGRAM
#error "VELK_WAITER_PROGRAM names the waiter's file"
#endif

namespace {

QString besideThisProgram(const char* path) {
    const QString program = fileNameText(thisProgramPath());
    const QString folder =
        program.isEmpty() ? QDir::currentPath() : QFileInfo(program).absolutePath();
    return QDir::cleanPath(QDir(folder).filePath(QString::fromUtf8(path)));
}

QString modulePath() {
    return besideThisProgram(VELK_WINDOW_MODULE);
}

bool tellRefusal = true;

const WindowModule* refuse(const QString& path, const QString& reason) {
    if (!tellRefusal)
        return nullptr;
    useParentConsole();
    printText(stderr, windowModuleNotLoadedMessage(path, reason) + QLatin1Char('\n'));
    return nullptr;
}

} // namespace

const WindowModule* loadWindowModule(bool tellWhy) {
    tellRefusal = tellWhy;
    // Loaded for the rest of the process: its code runs until the end.
    static QLibrary library;
    const QString path = modulePath();
    library.setFileName(path);
    // Qt Gui, Qt Widgets and what they bring resolve some 8,000 symbols as
    // they load, each looked for first among every library the launcher
    // holds already, which Qt Core's own make long (some three million
    // instructions, a twenty-fifth of the window's start); bound within the
    // module's libraries first, each is found at once, where nothing must
    // see the calls on their way (app/library_file.h).
    if (libraryMayBindWithin())
        library.setLoadHints(QLibrary::DeepBindHint);
    if (const QString damage = libraryFileDamage(path); !damage.isEmpty())
        return refuse(path, damage);
    if (!library.load())
        return refuse(path, library.errorString());
    using Entry = const WindowModule* (*)();
    const auto entry = reinterpret_cast<Entry>(library.resolve(kWindowModuleEntry));
    if (!entry)
        return refuse(path, library.errorString());
    const WindowModule* module = entry();
    if (!module || !module->version || std::strcmp(module->version, VELK_VERSION_STRING) != 0 ||
        !module->run)
        return refuse(
            path, QCoreApplication::translate("Messages", "it is of another version than velk %1")
                      .arg(QLatin1String(VELK_VERSION_STRING)));
    return module;
}

QByteArray waiterProgramPath() {
    return fileNameBytes(besideThisProgram(VELK_WAITER_PROGRAM));
}
