#include "ui/launcher_window.h"

#include "core/file_name.h"
#include "res/resource_ids.h"
#include "services/game_profile_load.h"
#include "services/launch.h"
#include "services/rom_scan.h"
#include "ui/layer/list_box.h"
#include "ui/layer/message_box.h"
#include "ui/layer/selector.h"
#include "ui/main_selectors.h"
#include "ui/option_selector.h"

#include <optional>
#include <utility>

void LauncherWindow::rescanRoms() {
    ListBox* roms = listBox(ResId::RomList);
    roms->resetContent();
    setItemText(ResId::StatusLine, QString());
    RomScan scan = scanRomDirectory(state_.romDir.bytes(), isButtonChecked(ResId::IncludeZipped));
    // The scan sorts in the list's own order, so its names become the list's
    // rows in one step.
    roms->resetContent(std::move(scan.names));
    setItemText(ResId::StatusLine, scan.status);
}

void LauncherWindow::launchSelectedRom() {
    const ListBox* roms = listBox(ResId::RomList);
    const int anchor = roms->anchorIndex();
    std::optional<QByteArray> romEntry;
    if (anchor >= 0)
        romEntry = roms->text(anchor);

    LaunchOptions options;
    options.sound = isButtonChecked(ResId::Sound);
    options.dsp = isButtonChecked(ResId::Dsp);
    options.fullscreen = isButtonChecked(ResId::Fullscreen);
    options.bootrom = isButtonChecked(ResId::BootFromBootrom);
    options.showFps = isButtonChecked(ResId::ShowFps);
    options.settingsPerGame = isButtonChecked(ResId::SettingsPerGame);

    // Every outcome but a start carries the text of its "Error" box.
    const LaunchResult result = launchEmulator(settings_, state_, romEntry, options);
    if (result.outcome != LaunchOutcome::Started)
        message(result.error, "Error");
}

void LauncherWindow::loadSelectedProfile() {
    const ListBox* roms = listBox(ResId::RomList);
    const int anchor = roms->anchorIndex();
    const QByteArray entry = anchor >= 0 ? roms->text(anchor) : QByteArray();

    GameProfileLoadSteps steps;
    steps.loading = [this](const QByteArray& path) {
        message(fileNameText(path), "Loading game specific INI");
    };
    steps.notFound = [this](const QByteArray& path) {
        message(fileNameText(path), "No saved INI found");
    };
    steps.loaded = [this] {
        // A selector with no matching item keeps its selection; an unset value matches none.
        for (const MainSelector& row : mainSelectors())
            selectStoredValue(*selector(row.id), (settings_.*row.field).bytes(),
                              TextField<8>::width);
        // A profile checks boxes but never unchecks one.
        checkBoxesWhereOn({
            {ResId::BootFromBootrom, state_.bootromOn},
            {ResId::Fullscreen, state_.fullscreenOn},
            {ResId::Sound, state_.soundOn},
            {ResId::ShowFps, state_.showFpsOn},
        });
    };
    loadGameProfile(settings_, state_, entry, steps);
}
