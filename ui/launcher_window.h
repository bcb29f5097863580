#pragma once

#include "core/emulator_settings.h"
#include "core/launcher_state.h"
#include "core/settings_merge.h"
#include "ui/layer/choosers.h"
#include "ui/layer/template_dialog.h"

#include "services/rom_scan_runner.h"

#include <QIcon>
#include <QTimer>

#include <initializer_list>
#include <optional>
#include <utility>

// The main window. It keeps no state beyond its controls: what the handlers
// store goes into the settings and the launcher state it was given. The
// choosers and the controller window it opens have no owner (nullptr): they
// are modal over the whole application.
class LauncherWindow : public TemplateDialog {
    Q_OBJECT

public:
    // Builds the window and runs the start-up sequence, before the window is
    // first shown, so its boxes come first. Leaves the keyboard focus on
    // "GO!". Run it with exec() until Cancel.
    LauncherWindow(EmulatorSettings& settings, LauncherState& state, QWidget* parent = nullptr);

    // A rescan lists the ROM folder on a thread of its own: the list is empty
    // and the status line says so until the scan ends, and a scan still
    // running is dropped. The ROM picked before is picked again, quietly,
    // when the new list holds it.
    bool isScanningRoms() const;

    QIcon appIcon;

signals:
    // The ROM list holds the latest scan's names.
    void romScanFinished();

protected:
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private slots:
    // The window's operations over the services, run by its controls.
    void rescanRoms();
    void launchSelectedRom();
    void loadSelectedProfile();
    void onAbout();
    void onChooseExecutable();
    void onChooseRomDirectory();
    void onChooseEepromDirectory();
    void onChooseBootrom();
    void onConfigureControllers();

private:
    void bindControls();
    // Reads the files and fills the controls; its boxes come before the window shows.
    void startUp();
    void storeEmulatorLocation();
    void showCheckBoxes();
    void checkBoxesWhereOn(std::initializer_list<std::pair<int, bool>> boxes);
    void showTextFields();
    void showTakenIn(const SettingsKeySet& keys);
    void fillOptionSelectors();
    // A scan of the ROM folder; keepPick: pick the picked ROM again when listed.
    void startRomScan(bool keepPick);
    void showRomScan(RomScan scan);
    QString romFolderText() const;
    void message(const QString& text, const char* caption);
    // A chosen path as vx.ini holds it, or nothing (and a box says why) when
    // vx.ini cannot store it.
    std::optional<QByteArray> settingsPath(const QByteArray& chosen);
    // The path a chooser picked, as vx.ini holds it when forSettings; nothing
    // for a cancel, and for a refusal, which a box tells.
    std::optional<QByteArray> takeChosen(const ChooserAnswer& answer, bool forSettings = true);

    EmulatorSettings& settings_;
    LauncherState& state_;
    RomScanRunner romScan_{this};
    QByteArray pickAfterScan_; // the ROM to pick again once the scan ends; "" for none
    QTimer scanStallTimer_;    // tells the user the folder has not answered yet
    ChooserStartLookup* chooserStart_ = new ChooserStartLookup(this);
};
