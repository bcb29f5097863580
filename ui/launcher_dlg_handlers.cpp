#include "ui/launcher_dlg.h"

#include "res/resource_ids.h"
#include "services/location_store.h"
#include "ui/about_box.h"
#include "ui/controller_dlg.h"
#include "ui/layer/choosers.h"
#include "ui/layer/message_box.h"
#include "ui/owner.h"

#include <QFile>

namespace {

QByteArray withNewline(const QByteArray& path) {
    return path + '\n';
}

// vx.ini holds one setting a line: a path with a line break in it would be
// cut there and its rest read as further settings.
bool holdsLineBreak(const QByteArray& path) {
    return path.contains('\n') || path.contains('\r');
}

} // namespace

bool CLauncherDlg::refuseLineBreak(const QByteArray& path) {
    if (!holdsLineBreak(path))
        return false;
    message(QStringLiteral("'%1' holds a line break, which 'vx.ini' cannot store. Nothing "
                           "was changed; choose or rename another.")
                .arg(QFile::decodeName(path)),
            "Error");
    return true;
}

void CLauncherDlg::SaveEmulatorLocation() {
    // A value that could not be written is reported like a store that could not be opened.
    if (saveEmulatorLocation(state_.exe_path.bytes()) != LocationSaveOutcome::Saved)
        showMessageBox(this, locationNotSavedMessage(), QStringLiteral("ERROR"));
}

void CLauncherDlg::OnAbout() {
    CAboutBox box(this);
    box.exec();
}

void CLauncherDlg::OnChooseExecutable() {
    QByteArray path;
    if (!ChooseFile(g_hOwner, QStringLiteral("Choose emulator executable file (vx.exe)"),
                    QStringLiteral("exe"), QStringLiteral("executable file"), path,
                    kChosenPathCapacity))
        return;
    state_.exe_path = path;
    setItemText(ResId::ExePathField, QFile::decodeName(state_.exe_path.bytes()));
    state_.exe_known = 1;
    SaveEmulatorLocation();
}

void CLauncherDlg::OnChooseRomDirectory() {
    QByteArray path;
    if (!ChooseFolder(g_hOwner, QStringLiteral("Choose rom directory"), path,
                      kChosenPathCapacity) ||
        refuseLineBreak(path))
        return;
    state_.rom_dir = path;
    settings_.ROMpath = withNewline(state_.rom_dir.bytes());
    ScanRomDirectory();
    setItemText(ResId::RomDirField, QFile::decodeName(state_.rom_dir.bytes()));
}

void CLauncherDlg::OnChooseEepromDirectory() {
    QByteArray path;
    if (!ChooseFolder(g_hOwner, QStringLiteral("Choose Eprom directory"), path,
                      kChosenPathCapacity) ||
        refuseLineBreak(path))
        return;
    settings_.EepromPath = withNewline(path);
    setItemText(ResId::EepromField, QFile::decodeName(settings_.EepromPath.bytes()));
}

void CLauncherDlg::OnChooseBootrom() {
    QByteArray path;
    if (!ChooseFile(g_hOwner, QStringLiteral("Choose bootrom file (i.e. jagboot.rom)"),
                    QStringLiteral("rom"), QStringLiteral("bootrom file"), path,
                    kChosenPathCapacity) ||
        refuseLineBreak(path))
        return;
    settings_.BootromPath = withNewline(path);
    setItemText(ResId::BootromField, QFile::decodeName(settings_.BootromPath.bytes()));
}

void CLauncherDlg::OnConfigureControllers() {
    RunControllerDialog(g_hOwner, settings_, optionLists_);
}
