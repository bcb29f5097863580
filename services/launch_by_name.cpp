#include "services/launch_by_name.h"

#include "core/file_name.h"
#include "services/game_profile.h"
#include "services/launch_request.h"
#include "services/messages.h"
#include "services/rom_name_match.h"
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

// The ROM images that name stands for among those the scan of romDir lists
// (rom_name_match.h); a path counts when its directory is the ROM directory.
RomNameMatch findRomEntries(const QByteArray& romDir, const QByteArray& name) {
    QByteArray entry = name;
    const qsizetype slash = lastSeparator(name);
    if (slash >= 0) {
        const QString dir = fileNameText(name.left(slash + 1));
        const QString canonical = canonicalDirectory(QDir(dir).absolutePath());
        if (canonical.isEmpty() || canonical != canonicalDirectory(scannedDirectory(romDir)))
            return {};
        entry = name.mid(slash + 1);
    }
    return matchRomName(scanRomDirectory(romDir, true).names, entry);
}

GameLaunchResult failure(GameLaunchOutcome outcome, const QString& error) {
    GameLaunchResult result;
    result.outcome = outcome;
    result.error = error;
    return result;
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
    if (!read.config)
        return failure(GameLaunchOutcome::NoConfig,
                       configUnreadableMessage(read.config, QDir::currentPath()));
    // The window would start with an empty location and fail at GO!; here
    // there is no later chance to choose one.
    if (read.location != LocationReadOutcome::Found || state.exePath.isEmpty())
        return failure(GameLaunchOutcome::NoEmulator, locationUnreadableMessage());

    const RomNameMatch match = findRomEntries(state.romDir.bytes(), name);
    if (match.images.size() != 1)
        return failure(
            GameLaunchOutcome::RomNotFound,
            romNotFoundMessage(QDir::toNativeSeparators(
                                   QDir(scannedDirectory(state.romDir.bytes())).absolutePath()),
                               name, match.images, match.closest));
    const std::optional<QByteArray> entry = match.images.constFirst();

    if (!settingsDirectoryExists())
        createSettingsDirectory();
    backupEmulatorConfig();

    QStringList warnings;
    GameProfileLoadSteps steps;
    steps.failed = [&warnings](const QString& message) { warnings << message; };
    loadGameProfile(settings, state, *entry, steps);

    LaunchOptions options;
    options.sound = state.soundOn != 0;
    options.dsp = dsp;
    options.fullscreen = state.fullscreenOn != 0;
    options.bootrom = state.bootromOn != 0;
    options.showFps = state.showFpsOn != 0;
    options.settingsPerGame = true;
    const LaunchResult launched = launchEmulator(settings, state, entry, options);
    if (!launched.warning.isEmpty())
        warnings << launched.warning;
    GameLaunchResult result;
    if (launched.outcome != LaunchOutcome::Started)
        result = failure(fromLaunch(launched.outcome), launched.error);
    result.warnings = warnings;
    return result;
}
