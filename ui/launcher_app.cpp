// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/launcher_app.h"

#include "core/file_name.h"
#include "services/location_store.h"
#include "services/startup.h"
#include "ui/launcher_window.h"
#include "ui/layer/choosers.h"
#include "ui/layer/message_box.h"
#include "ui/texts.h"
#include "ui/window_place.h"

#include <QDir>

namespace {

// The very first start outside the emulator's folder (from a desktop menu,
// in the home folder): one question instead of a box for every file missing
// here. Answers false when the user cancels it: the launcher then stops,
// before it makes anything where it was started. The emulator chosen is held
// in the session for this run, stored or not.
bool askForEmulatorFolder(GameSession& session) {
    while (askInMessageBox(nullptr, UiText::tr(UiText::FirstStartQuestion),
                           QString::fromLatin1(UiText::FirstStartCaption),
                           UiText::tr(UiText::FirstStartChoose))) {
        const ChooserAnswer chosen =
            chooseFolder(nullptr, UiText::tr(UiText::ChooseEmulatorFolder), kChosenPathCapacity);
        if (chosen.outcome == ChooserOutcome::Refused)
            showMessageBox(nullptr, chosen.reason, UiText::tr(UiText::Error));
        if (!chosen.ok())
            continue;
        const QString folder = fileNameText(chosen.path);
        if (!holdsEmulatorConfig(folder) || !QDir::setCurrent(folder)) {
            showMessageBox(
                nullptr,
                UiText::tr(UiText::NotEmulatorFolder).arg(QDir::toNativeSeparators(folder)),
                UiText::tr(UiText::Warning));
            continue;
        }
        // Remembered, the emulator leads the next start from anywhere to this folder.
        QByteArray emulator = emulatorIn(folder);
        if (emulator.isEmpty()) {
            const ChooserAnswer picked =
                chooseFile(nullptr, UiText::tr(UiText::ChooseExecutable), QStringLiteral("exe"),
                           UiText::tr(UiText::ExecutableFileType), kChosenPathCapacity);
            if (picked.outcome == ChooserOutcome::Refused)
                showMessageBox(nullptr, picked.reason, UiText::tr(UiText::Error));
            emulator = picked.path;
        }
        if (!emulator.isEmpty()) {
            if (const IoResult saved = saveEmulatorLocation(emulator); !saved)
                showMessageBox(nullptr, locationNotSavedMessage(saved),
                               UiText::tr(UiText::StoreError));
        }
        session.setEmulator(emulator);
        return true;
    }
    return false;
}

} // namespace

void LauncherApp::runWindow(FolderSearch search) {
    // Before anything is created or shown: the folder decides what is read.
    if (search == FindEmulatorFolder) {
        const EmulatorFolder found = enterEmulatorFolder();
        if ((found == EmulatorFolder::Unknown || found == EmulatorFolder::Gone) &&
            !askForEmulatorFolder(session))
            return;
    }

    LauncherWindow window(session);
    restoreWindowPlace(window, window.firstSize());
    window.exec();
    keepWindowPlace(window);
}
