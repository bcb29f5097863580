// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/launch_request.h"

#include "core/file_name.h"
#include "core/folder_lock.h"
#include "core/value_number.h"
#include "services/changes_on_disk.h"
#include "services/emulator_process.h"
#include "services/game_profile.h"
#include "services/last_launch.h"
#include "services/messages.h"
#include "services/rom_argument.h"

#include <QDir>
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
                            const QString& configPath, const QString& workingDirectory,
                            const std::optional<RomArgument>& rom) {
    if (!romEntry)
        return failure(LaunchOutcome::NoRomSelected, noRomSelectedMessage());

    state.romName = *romEntry;
    state.switches.clear();
    if (!state.configRead)
        return failure(LaunchOutcome::NotReady, notReadyMessage());

    // A box shows the value held, or the user's click, which state.touched
    // records.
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
    const int romPath = settingsKeyIndex("ROMpath");
    SettingsKeySet kept = state.touched | state.fromProfile;
    kept[romPath] = true;
    // vx.ini holds the settings of the game last launched, and what the
    // emulator saved after it: another game's are never taken in.
    const QByteArray game = profilePathForEntry(*romEntry);
    LaunchResult result;
    const LastLaunch last = readLastLaunch();
    if (!last.read && !last.read.isMissing())
        result.warnings << lastLaunchUnreadableMessage(last.read);
    if (!last.names(game))
        kept.set();
    const TakenIn config = takeInChangesOnDisk(settings, state.configBase, configPath, kept);
    // A vx.ini that is there but cannot be read might hold what the emulator
    // saved: it is not written over.
    if (!config.read && !config.read.isMissing()) {
        result.outcome = LaunchOutcome::ConfigUnreadable;
        result.error = configNotRereadAtLaunchMessage(configPath, config.read);
        return result;
    }
    result.takenIn = config.keys;
    // A profile that could not be read at its selection stays out of use, as
    // the user was told then; one that cannot be read now is not written.
    bool profileWritable = options.settingsPerGame && !state.profileNotRead;
    if (profileWritable && !state.profilePath.isEmpty()) {
        SettingsKeySet profileKept = state.touched | config.keys;
        profileKept[romPath] = true;
        const TakenIn profile = takeInChangesOnDisk(settings, state.profileBase,
                                                    state.profilePath.bytes(), profileKept);
        if (!profile.read && !profile.read.isMissing()) {
            profileWritable = false;
            result.warnings << profileUnreadableMessage(state.profilePath.bytes(), profile.read);
        }
        result.takenIn |= profile.keys;
    }

    // A box whose value was taken in from disk now shows that value, and its
    // switch follows it.
    QByteArray switches;
    for (const SwitchRow& row : kSwitchTable) {
        const bool on = row.value ? valueIsOn(row.value(settings).c_str()) : options.*row.box;
        if (on)
            switches += row.switchText;
    }
    state.switches = switches;

    if (profileWritable) {
        if (const IoResult written = writeGameProfile(settings, state); !written)
            result.warnings << profileNotWrittenMessage(state.profilePath.bytes(), written);
    }
    // Recorded before vx.ini is written: should that fail, a record naming
    // this game only keeps another game's window from taking in what vx.ini
    // holds, which is the safe side. A record left naming another game would
    // let that game take this one's settings in: it is removed, and where it
    // cannot be, nothing more is written.
    if (const IoResult recorded = recordLaunch(game); !recorded) {
        result.warnings << lastLaunchNotWrittenMessage(recorded);
        if (!forgetLastLaunch(game)) {
            result.outcome = LaunchOutcome::ConfigNotWritten;
            result.error = lastLaunchNotWrittenAtLaunchMessage(recorded);
            return result;
        }
    }

    // Starting the emulator over a stale vx.ini would run it with other settings
    // than the ones shown, so a failed write stops the launch.
    if (const IoResult written = saveSettings(settings, state.configBase, configPath); !written) {
        result.outcome = LaunchOutcome::ConfigNotWritten;
        result.error = configNotWrittenMessage(configPath, written);
        return result;
    }
    // Both files now hold what the window holds: nothing of it is pending.
    state.touched.reset();
    state.fromProfile.reset();

    const QString romFolder = emulatorRomFolder(settings, workingDirectory);
    const RomArgument argument =
        rom && rom->romFolder == romFolder && rom->romName == state.romName.bytes()
            ? *rom
            : romArgument(romFolder, state.romName.bytes());
    if (!argument.warning.isEmpty())
        result.warnings << argument.warning;
    const IoResult start =
        startEmulatorProcess(state.exePath.bytes(), argument.name, state.switches.bytes(),
                             workingDirectory, *romEntry, &result.runStartedMs);
    if (!start) {
        result.outcome = LaunchOutcome::StartFailed;
        result.error = startFailedMessage(fileNameText(state.exePath.bytes()), start);
    }
    return result;
}

QString emulatorRomFolder(const EmulatorSettings& settings, const QString& workingDirectory) {
    // The emulator looks for the ROM in the folder vx.ini names, from its own.
    QByteArray romFolder = settings.ROMpath.bytes();
    if (romFolder.endsWith('\n'))
        romFolder.chop(1);
    return QDir(workingDirectory.isEmpty() ? QDir::currentPath() : workingDirectory)
        .absoluteFilePath(settingsPathText(romFolder));
}
