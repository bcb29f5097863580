#include "services/game_launch.h"

#include "core/file_name.h"
#include "services/game_profile_load.h"
#include "services/launch.h"
#include "services/rom_scan.h"
#include "services/startup.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace {

// The directory the ROM scan lists: an empty ROM directory means the root.
QString scannedDirectory(const QByteArray& romDir) {
    return romDir.isEmpty() ? QDir::rootPath() : settingsPathText(romDir);
}

// The directory as the file system names it after links, or "" when it does not exist.
QString canonicalDirectory(const QString& dir) {
    return QFileInfo(dir).canonicalFilePath();
}

qsizetype lastSeparator(const QByteArray& path) {
    qsizetype at = path.lastIndexOf('/');
    if (QDir::separator() == QLatin1Char('\\'))
        at = std::max(at, path.lastIndexOf('\\'));
    return at;
}

// The ROM list entry that name stands for, when the scan of romDir lists it.
std::optional<QByteArray> findRomEntry(const QByteArray& romDir, const QByteArray& name) {
    QByteArray entry = name;
    const qsizetype slash = lastSeparator(name);
    if (slash >= 0) {
        // A path counts when its directory is the ROM directory itself.
        const QString dir = fileNameText(name.left(slash + 1));
        const QString canonical = canonicalDirectory(QDir(dir).absolutePath());
        if (canonical.isEmpty() || canonical != canonicalDirectory(scannedDirectory(romDir)))
            return std::nullopt;
        entry = name.mid(slash + 1);
    }
    if (entry.isEmpty())
        return std::nullopt;
    if (!scanRomDirectory(romDir, true).names.contains(entry))
        return std::nullopt;
    return entry;
}

GameLaunchResult failure(GameLaunchOutcome outcome, const QString& error) {
    return {outcome, error};
}

GameLaunchOutcome fromLaunch(LaunchOutcome outcome) {
    switch (outcome) {
    case LaunchOutcome::Started:
        return GameLaunchOutcome::Started;
    case LaunchOutcome::NoRomSelected:
        return GameLaunchOutcome::RomNotFound;
    case LaunchOutcome::NotReady:
        return GameLaunchOutcome::NoConfig;
    case LaunchOutcome::ConfigNotWritten:
        return GameLaunchOutcome::ConfigNotWritten;
    case LaunchOutcome::StartFailed:
        break;
    }
    return GameLaunchOutcome::StartFailed;
}

} // namespace

GameLaunchResult launchGameByName(EmulatorSettings& settings, LauncherState& state,
                                  const QByteArray& name, bool dsp) {
    // Every refusal comes before anything is written.
    const StartupRead read = readStartupFiles(settings, state);
    if (!read.configRead)
        return failure(GameLaunchOutcome::NoConfig, configUnreadableMessage());
    // The window would start with an empty location and fail at GO!; here
    // there is no later chance to choose one.
    if (read.location != LocationReadOutcome::Found || state.exePath.isEmpty())
        return failure(GameLaunchOutcome::NoEmulator, locationUnreadableMessage());

    const std::optional<QByteArray> entry = findRomEntry(state.romDir.bytes(), name);
    if (!entry) {
        const QString dir = QDir::toNativeSeparators(scannedDirectory(state.romDir.bytes()));
        return failure(GameLaunchOutcome::RomNotFound,
                       QStringLiteral("Must select rom image: '%1' is not a ROM image in '%2'")
                           .arg(fileNameText(name), dir));
    }

    if (!settingsDirectoryExists())
        createSettingsDirectory();
    backupEmulatorConfig();

    loadGameProfile(settings, state, *entry);

    LaunchOptions options;
    options.sound = state.soundOn != 0;
    options.dsp = dsp;
    options.fullscreen = state.fullscreenOn != 0;
    options.bootrom = state.bootromOn != 0;
    options.showFps = state.showFpsOn != 0;
    options.settingsPerGame = true;
    const LaunchResult launched = launchEmulator(settings, state, entry, options);
    if (launched.outcome == LaunchOutcome::Started)
        return {};
    return failure(fromLaunch(launched.outcome), launched.error);
}
