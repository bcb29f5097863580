#include "services/launch_by_name.h"

#include "core/file_identity.h"
#include "core/file_name.h"
#include "core/folder_lock.h"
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

qsizetype lastSeparator(const QByteArray& path) {
    qsizetype at = path.lastIndexOf('/');
    if (QDir::separator() == QLatin1Char('\\'))
        at = std::max(at, path.lastIndexOf('\\'));
    return at;
}

// The ROM images that name stands for among those the scan of romDir lists
// (rom_name_match.h). A path counts when its directory is the ROM directory
// itself, in whatever form the path takes; names compare as the file system
// compares them (on Windows "café.jag" is "CAFÉ.JAG").
RomNameMatch findRomEntries(const QByteArray& romDir, const QByteArray& name) {
    QByteArray entry = name;
    const QString scanned = scannedDirectory(romDir);
    // The long form only where it differs, so that a name's own bytes stay.
    const auto longForm = [](const QByteArray& path) {
        const QString text = fileNameText(path);
        const QString full = longPathName(text);
        return full == text ? path : fileNameBytes(full);
    };
    if (lastSeparator(name) >= 0) {
        const QByteArray full = longForm(name);
        const qsizetype slash = lastSeparator(full);
        const QString dir = fileNameText(full.left(slash + 1));
        if (slash < 0 || !sameFolder(QDir(dir).absolutePath(), scanned))
            return {};
        entry = full.mid(slash + 1);
    } else if (!entry.isEmpty()) {
        // A short name of a file of the folder (CAFCR~1.JAG) stands for its long one.
        const QByteArray inFolder = fileNameBytes(QDir::toNativeSeparators(scanned)) +
                                    char(QDir::separator().toLatin1()) + entry;
        const QByteArray full = longForm(inFolder);
        if (full != inFolder)
            entry = full.mid(lastSeparator(full) + 1);
    }
    if (entry.isEmpty())
        return {};
    // A whole image name that is there needs no listing of the folder: the
    // game starts as fast from a library of a million entries as of ten, and
    // from a folder that lists slowly.
    if (isRomImageName(entry, true)) {
        const QByteArray listed = entryAsListed(scanned, entry);
        if (!listed.isEmpty()) {
            RomNameMatch match;
            match.images = {listed};
            return match;
        }
    }
    return matchRomName(scanRomDirectory(romDir, true).names.toList(), entry);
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
    case LaunchOutcome::ConfigUnreadable:
        return GameLaunchOutcome::ConfigUnreadable;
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

    // One lock from the backup to the last write: the selection's reads and
    // write and GO!'s take it again within it.
    const FolderLock lock;
    if (!lock.held())
        return failure(GameLaunchOutcome::ConfigNotWritten, lockNotHeldAtLaunchMessage(lock));
    if (!settingsDirectoryExists())
        createSettingsDirectory();
    QStringList warnings;
    if (const IoResult backup = backupEmulatorConfig(); !backup && !backup.isMissing())
        warnings << backupNotMadeMessage(backup);

    GameProfileLoadSteps steps;
    steps.failed = [&warnings](const QString& message) { warnings << message; };
    steps.configUnreadable = steps.failed;
    loadGameProfile(settings, state, *entry, steps);

    LaunchOptions options;
    options.sound = state.soundOn;
    options.dsp = dsp;
    options.fullscreen = state.fullscreenOn;
    options.bootrom = state.bootromOn;
    options.showFps = state.showFpsOn;
    options.settingsPerGame = true;
    const LaunchResult launched = launchEmulator(settings, state, entry, options);
    // The profile's save at launch fails as its save at selection did: one
    // message for both.
    for (const QString& warning : launched.warnings) {
        if (!warnings.contains(warning))
            warnings << warning;
    }
    GameLaunchResult result;
    if (launched.outcome != LaunchOutcome::Started)
        result = failure(fromLaunch(launched.outcome), launched.error);
    result.warnings = warnings;
    return result;
}
