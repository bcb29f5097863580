/*
 * Turns the chosen options into a switch string and stored setting values, saves them, then starts
 * the emulator with the picked ROM. Refusals come first, then the switches, the optional profile,
 * the config file and last the process, so the emulator starts only after its settings are on
 * disk. The settings and state passed in are changed on the way and are not rolled back when a
 * later step fails.
 */
#include "services/launch.h"

#include "core/emulator_ini.h"
#include "core/file_name.h"
#include "services/game_profile.h"
#include "services/process_start.h"

#include <QDir>

namespace {

// The texts of the two refusals.
const char kNoRomSelectedMessage[] = "Must select rom image";
const char kNotReadyMessage[] = "You must select emulator executable file and a rom image first";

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
    return {outcome, error};
}

} // namespace

LaunchResult launchEmulator(EmulatorSettings& settings, LauncherState& state,
                            const std::optional<QByteArray>& romEntry, const LaunchOptions& options,
                            const QString& configPath, const QString& workingDirectory) {
    if (!romEntry)
        return failure(LaunchOutcome::NoRomSelected, QString::fromLatin1(kNoRomSelectedMessage));

    // Set before the readiness check, so a NotReady answer still leaves the new ROM name and an
    // empty switch string in state.
    state.romName = *romEntry;
    state.switches.clear();
    if (!state.exeKnown || !state.configLoaded)
        return failure(LaunchOutcome::NotReady, QString::fromLatin1(kNotReadyMessage));

    // The loop below writes only for checked boxes, so without this reset an earlier "1\n" would
    // outlast a box that is now unchecked.
    settings.sound = "0\n";
    settings.fullscreen = "0\n";
    settings.show_fps = "0\n";
    settings.boot_from_bootrom = "0\n";

    QByteArray switches;
    // Table order fixes switch order, and each text brings its own leading space: sound and
    // fullscreen checked give " -sound -fullscreen". DSP has no value function, so it reaches the
    // switches but no setting.
    for (const SwitchRow& row : kSwitchTable) {
        if (!(options.*row.box))
            continue;
        switches += row.switchText;
        if (row.value)
            row.value(settings).assign("1\n");
    }
    state.switches = switches;

    // Comes after the loop so that the profile holds the box values just stored; its result is not
    // examined, so a failed profile write does not stop the launch.
    if (options.settingsPerGame)
        writeGameProfile(settings, state);

    // Starting the emulator over a stale vx.ini would run it with other settings
    // than the ones shown, so a failed write stops the launch.
    if (!writeEmulatorIni(settings, configPath)) {
        return failure(LaunchOutcome::ConfigNotWritten,
                       QStringLiteral("Cannot write '%1'. The emulator was not started.")
                           .arg(QDir::toNativeSeparators(configPath)));
    }

    const ProcessStart start =
        startEmulatorProcess(fileNameText(state.exePath.bytes()), state.romName.bytes(),
                             state.switches.bytes(), workingDirectory);
    if (!start.started)
        return failure(LaunchOutcome::StartFailed, start.error);
    return {};
}
