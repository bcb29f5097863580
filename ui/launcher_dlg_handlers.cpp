#include "ui/launcher_dlg.h"

#include "core/file_name.h"
#include "res/resource_ids.h"
#include "services/location_store.h"
#include "ui/about_box.h"
#include "ui/controller_dlg.h"
#include "ui/layer/choosers.h"
#include "ui/layer/message_box.h"
#include "ui/owner.h"

namespace {

// Every chooser gets a fresh buffer as large as the path fields allow: a
// chosen path and its newline must fit a 512-byte field. Paths on today's
// systems run well past the old 259-character limit.
constexpr int kPathCapacity = 511;

QByteArray withNewline(const QByteArray& path) {
    return path + '\n';
}

} // namespace

void CLauncherDlg::SaveEmulatorLocation() {
    // A value that could not be written is reported like a store that could not be opened.
    if (saveEmulatorLocation(state_.exe_path.bytes()) != LocationSaveOutcome::Saved)
        message(QStringLiteral("Unable to save registry key 'software/VELK/exe_path'"), "ERROR");
}

std::optional<QByteArray> CLauncherDlg::settingsPath(const QByteArray& chosen) {
    const QString path = fileNameText(chosen);
    std::optional<QByteArray> bytes = settingsPathBytes(path);
    if (!bytes)
        message(QStringLiteral("'%1' holds characters that vx.ini cannot hold in this system's "
                               "code page. Choose a path without them.")
                    .arg(path),
                "Error");
    return bytes;
}

void CLauncherDlg::OnAbout() {
    CAboutBox box(this);
    box.exec();
}

void CLauncherDlg::OnChooseExecutable() {
    QByteArray path;
    if (!ChooseFile(g_hOwner, QStringLiteral("Choose emulator executable file (vx.exe)"),
                    QStringLiteral("exe"), QStringLiteral("executable file"), path, kPathCapacity))
        return;
    state_.exe_path = path;
    setItemText(ResId::ExePathField, fileNameText(state_.exe_path.bytes()));
    state_.exe_known = 1;
    SaveEmulatorLocation();
}

void CLauncherDlg::OnChooseRomDirectory() {
    QByteArray path;
    if (!ChooseFolder(g_hOwner, QStringLiteral("Choose rom directory"), path, kPathCapacity))
        return;
    const std::optional<QByteArray> romDir = settingsPath(path);
    if (!romDir)
        return;
    state_.rom_dir = *romDir;
    settings_.ROMpath = withNewline(state_.rom_dir.bytes());
    ScanRomDirectory();
    setItemText(ResId::RomDirField, settingsPathText(state_.rom_dir.bytes()));
}

void CLauncherDlg::OnChooseEepromDirectory() {
    QByteArray path;
    if (!ChooseFolder(g_hOwner, QStringLiteral("Choose Eprom directory"), path, kPathCapacity))
        return;
    const std::optional<QByteArray> eepromDir = settingsPath(path);
    if (!eepromDir)
        return;
    settings_.EepromPath = withNewline(*eepromDir);
    setItemText(ResId::EepromField, settingsPathText(settings_.EepromPath.bytes()));
}

void CLauncherDlg::OnChooseBootrom() {
    QByteArray path;
    if (!ChooseFile(g_hOwner, QStringLiteral("Choose bootrom file (i.e. jagboot.rom)"),
                    QStringLiteral("rom"), QStringLiteral("bootrom file"), path, kPathCapacity))
        return;
    const std::optional<QByteArray> bootrom = settingsPath(path);
    if (!bootrom)
        return;
    settings_.BootromPath = withNewline(*bootrom);
    setItemText(ResId::BootromField, settingsPathText(settings_.BootromPath.bytes()));
}

void CLauncherDlg::OnConfigureControllers() {
    RunControllerDialog(g_hOwner, settings_, optionLists_);
}
