/*
 * Turns the user's button presses into stored paths and child windows. Each path handler runs a
 * chooser and returns with nothing changed when it reports no choice. Paths bound for vx.ini then
 * pass through settingsPath, which may refuse them, before they reach the settings and the text
 * field. The executable's path skips that check, because it goes to the separate location store
 * instead.
 */
#include "ui/launcher_window.h"

#include "core/file_name.h"
#include "res/resource_ids.h"
#include "services/location_store.h"
#include "ui/about_box.h"
#include "ui/controller_window.h"
#include "ui/layer/choosers.h"
#include "ui/layer/message_box.h"
#include "ui/owner.h"

namespace {

// Every chooser gets a fresh buffer as large as the path fields allow: a
// chosen path and its newline must fit a 512-byte field. Paths on today's
// systems run well past the old 259-character limit.
constexpr int kPathCapacity = 511;

// The newline is part of the stored value: C:\roms becomes C:\roms plus one line feed, and an
// empty path would become a lone line feed.
QByteArray withNewline(const QByteArray& path) {
    return path + '\n';
}

} // namespace

void LauncherWindow::storeEmulatorLocation() {
    // A value that could not be written is reported like a store that could not be opened.
    if (saveEmulatorLocation(state_.exePath.bytes()) != LocationSaveOutcome::Saved)
        message(QStringLiteral("Unable to save registry key 'software/VELK/exe_path'"), "ERROR");
}

std::optional<QByteArray> LauncherWindow::settingsPath(const QByteArray& chosen) {
    const QString path = fileNameText(chosen);
    std::optional<QByteArray> bytes = settingsPathBytes(path);
    // The user is told here, so a caller that gets nothing back just returns without a box of its
    // own.
    if (!bytes)
        message(QStringLiteral("'%1' holds characters that vx.ini cannot hold in this system's "
                               "code page. Choose a path without them.")
                    .arg(path),
                "Error");
    return bytes;
}

void LauncherWindow::onAbout() {
    AboutBox box(this);
    box.exec();
}

void LauncherWindow::onChooseExecutable() {
    QByteArray path;
    if (!chooseFile(g_hOwner, QStringLiteral("Choose emulator executable file (vx.exe)"),
                    QStringLiteral("exe"), QStringLiteral("executable file"), path, kPathCapacity))
        return;
    // Kept as the chooser's own bytes, with no newline added.
    state_.exePath = path;
    setItemText(ResId::ExePathField, fileNameText(state_.exePath.bytes()));
    // Set before the store is tried and not taken back if that fails, so the choice still holds in
    // the launcher state.
    state_.exeKnown = true;
    storeEmulatorLocation();
}

void LauncherWindow::onChooseRomDirectory() {
    QByteArray path;
    if (!chooseFolder(g_hOwner, QStringLiteral("Choose rom directory"), path, kPathCapacity))
        return;
    // Converted before any assignment, so a refused path leaves the previous directory, settings
    // value and list in place.
    const std::optional<QByteArray> romDir = settingsPath(path);
    if (!romDir)
        return;
    // The directory is held twice: bare here for scanning, and with its newline in ROMpath. Both
    // must change together.
    state_.romDir = *romDir;
    settings_.ROMpath = withNewline(state_.romDir.bytes());
    // The scan reads state_.romDir, so this must follow the assignment above.
    rescanRoms();
    setItemText(ResId::RomDirField, settingsPathText(state_.romDir.bytes()));
}

void LauncherWindow::onChooseEepromDirectory() {
    QByteArray path;
    if (!chooseFolder(g_hOwner, QStringLiteral("Choose Eprom directory"), path, kPathCapacity))
        return;
    const std::optional<QByteArray> eepromDir = settingsPath(path);
    if (!eepromDir)
        return;
    // Unlike the ROM directory, this path has no second copy in the launcher state to keep in
    // step.
    settings_.EepromPath = withNewline(*eepromDir);
    setItemText(ResId::EepromField, settingsPathText(settings_.EepromPath.bytes()));
}

void LauncherWindow::onChooseBootrom() {
    QByteArray path;
    if (!chooseFile(g_hOwner, QStringLiteral("Choose bootrom file (i.e. jagboot.rom)"),
                    QStringLiteral("rom"), QStringLiteral("bootrom file"), path, kPathCapacity))
        return;
    const std::optional<QByteArray> bootrom = settingsPath(path);
    if (!bootrom)
        return;
    settings_.BootromPath = withNewline(*bootrom);
    setItemText(ResId::BootromField, settingsPathText(settings_.BootromPath.bytes()));
}

void LauncherWindow::onConfigureControllers() {
    runControllerWindow(g_hOwner, settings_, optionLists_);
}
