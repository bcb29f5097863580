#include "services/launch_request.h"

#include "core/file_name.h"
#include "core/folder_lock.h"
#include "core/value_number.h"
#include "services/changes_on_disk.h"
#include "services/emulator_process.h"
#include "services/game_profile.h"
#include "services/messages.h"

#include <QFileInfo>

namespace {

// A checked box appends its switch and, when it has one, stores "1\n" in its value.
struct SwitchRow {
    bool LaunchOptions::*box;
    const char* switchText;
    FieldRef (*value)(EmulatorSettings&);
};

const SwitchRow kSwitchTable[] = {
    {&LaunchOptions::sound, " -sound", [](EmulatorSettings& s) { return s.sound.ref(); }},
    {&LaunchOptions::dsp, " -dsp", nullptr},
    {&LaunchOptions::fullscreen, " -fullscreen",
     [](EmulatorSettings& s) { return s.fullscreen.ref(); }},
    {&LaunchOptions::bootrom, " -bootrom",
     [](EmulatorSettings& s) { return s.boot_from_bootrom.ref(); }},
    {&LaunchOptions::showFps, " -showfps", [](EmulatorSettings& s) { return s.show_fps.ref(); }},
};

LaunchResult failure(LaunchOutcome outcome, const QString& error) {
    LaunchResult result;
    result.outcome = outcome;
    result.error = error;
    return result;
}

} // namespace

LaunchResult launchEmulator(EmulatorSettings& settings, LauncherState& state,
                            const std::optional<QByteArray>& romEntry, const LaunchOptions& options,
                            const QString& configPath, const QString& workingDirectory) {
    if (!romEntry)
        return failure(LaunchOutcome::NoRomSelected, noRomSelectedMessage());

    state.romName = *romEntry;
    state.switches.clear();
    if (!state.exeKnown || !state.configLoaded)
        return failure(LaunchOutcome::NotReady, notReadyMessage());

    // A box's value is the window's own: it counts as changed where it differs
    // from what the files held.
    for (const SwitchRow& row : kSwitchTable) {
        if (row.value)
            row.value(settings).assign(options.*row.box ? "1\n" : "0\n");
    }

    // From the re-read to the last write no other launcher may save here,
    // or one of the two changes would be lost.
    const FolderLock lock(QFileInfo(configPath).path());
    if (!lock.held())
        return failure(LaunchOutcome::ConfigNotWritten, lockNotHeldAtLaunchMessage(lock));

    // Both files are written from one record, so each takes in the other's
    // changes too. vx.ini goes first: where both changed a key this window
    // left alone, its value wins, as the emulator saves there after the last
    // GO! wrote both.
    // The ROM directory stays the one the picked ROM was listed from: another
    // one taken in now would start another game of that name, or none.
    SettingsKeySet kept;
    kept[settingsKeyIndex("ROMpath")] = true;
    LaunchResult result;
    result.takenIn = takeInChangesOnDisk(settings, state.configBase, configPath, kept);
    // A profile that could not be read at its selection stays out of use, as
    // the user was told then.
    if (options.settingsPerGame && !state.profilePath.isEmpty() && !state.profileKept)
        result.takenIn |=
            takeInChangesOnDisk(settings, state.profileBase, state.profilePath.bytes(), kept);

    // A box whose value was taken in from disk now shows that value, and its
    // switch follows it.
    QByteArray switches;
    for (const SwitchRow& row : kSwitchTable) {
        const bool on =
            row.value ? valueAsNumber(row.value(settings).c_str()) != 0 : options.*row.box;
        if (on)
            switches += row.switchText;
    }
    state.switches = switches;

    QString warning;
    if (options.settingsPerGame && !state.profileKept) {
        if (const IoResult written = writeGameProfile(settings, state); !written)
            warning = profileNotWrittenMessage(state.profilePath.bytes(), written);
    }

    // Starting the emulator over a stale vx.ini would run it with other settings
    // than the ones shown, so a failed write stops the launch.
    if (const IoResult written = saveSettings(settings, state.configBase, configPath); !written) {
        result.outcome = LaunchOutcome::ConfigNotWritten;
        result.error = configNotWrittenMessage(configPath, written);
        result.warning = warning;
        return result;
    }

    const ProcessStart start =
        startEmulatorProcess(fileNameText(state.exePath.bytes()), state.romName.bytes(),
                             state.switches.bytes(), workingDirectory);
    if (!start.started) {
        result.outcome = LaunchOutcome::StartFailed;
        result.error = start.error;
    }
    result.warning = warning;
    return result;
}
