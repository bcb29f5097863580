#include "ui/launcher_app.h"

#include "services/location_store.h"
#include "services/startup.h"
#include "ui/launcher_window.h"
#include "ui/layer/choosers.h"
#include "ui/layer/message_box.h"

#include <QDir>
#include <QFile>

namespace {

// The very first start outside the emulator's folder (from a desktop menu,
// in the home folder): one question instead of a box for every file missing
// here. On a cancel the launcher goes on where it is.
void askForEmulatorFolder() {
    const QString question = QStringLiteral(
        "VELK works in the emulator's folder, the one that holds vx.ini, and does not know "
        "yet where that is.\nThe folder it was started in holds no vx.ini.\n\n"
        "Choose the emulator's folder now?");
    while (askInMessageBox(nullptr, question, QStringLiteral("VELK"),
                           QStringLiteral("Choose folder..."))) {
        QByteArray chosen;
        if (!chooseFolder(nullptr, QStringLiteral("Choose the emulator's folder (it holds vx.ini)"),
                          chosen, kChosenPathCapacity))
            continue;
        const QString folder = QFile::decodeName(chosen);
        if (!holdsEmulatorConfig(folder) || !QDir::setCurrent(folder)) {
            showMessageBox(nullptr,
                           QStringLiteral("'%1' holds no 'vx.ini': it is not the emulator's "
                                          "folder.\nChoose the folder that holds vx.ini.")
                               .arg(QDir::toNativeSeparators(folder)),
                           QStringLiteral("Warning"));
            continue;
        }
        // Remembered, the emulator leads the next start from anywhere to this folder.
        QByteArray emulator = emulatorIn(folder);
        if (emulator.isEmpty())
            chooseFile(nullptr, QStringLiteral("Choose emulator executable file (vx.exe)"),
                       QStringLiteral("exe"), QStringLiteral("executable file"), emulator,
                       kChosenPathCapacity);
        if (!emulator.isEmpty() && saveEmulatorLocation(emulator) != LocationSaveOutcome::Saved)
            showMessageBox(nullptr, locationNotSavedMessage(), QStringLiteral("ERROR"));
        return;
    }
}

} // namespace

void LauncherApp::runWindow(FolderSearch search) {
    // Before anything is created or shown: the folder decides what is read.
    if (search == FindEmulatorFolder && enterEmulatorFolder() == EmulatorFolder::Unknown)
        askForEmulatorFolder();

    LauncherWindow window(settings, state, optionLists);
    window.runModal();
}
