/*
 * Runs the launcher from its arguments: it answers help and version requests itself and hands a
 * single --launch NAME to launchGameByName(). Each path returns an exit status to the caller
 * instead of ending the process. Parser texts leave through printParserText() and launch messages
 * through printError(), because the two turn text into bytes differently.
 */
#include "ui/command_line.h"

#include "res/version.h"
#include "services/game_launch.h"
#include "ui/command_line_args.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

// The statuses are repeated here by hand; a change to what statusOf() or usageError() returns
// needs the same change in this text.
const char kDescription[] =
    "A launcher for the VX emulator. Without arguments it opens its window; start it from the\n"
    "emulator's directory, where it reads vx.ini.\n"
    "\n"
    "--launch NAME starts one game without a window, from the current directory, as selecting\n"
    "it in the ROM list and pressing GO! would: the game's profile in VELKcfg is loaded and\n"
    "saved, Sound, Fullscreen, Boot from bootrom and Show FPS follow the settings then held,\n"
    "and the profile and vx.ini are written before the emulator starts. NAME is a file name in\n"
    "the ROM directory that vx.ini names, or a path to a ROM image in that directory.\n"
    "\n"
    "Exit status:\n"
    "  0  the emulator was started\n"
    "  2  the command line was not understood\n"
    "  3  vx.ini cannot be read in the current directory\n"
    "  4  no emulator executable is stored (choose it once in the window)\n"
    "  5  NAME is not a ROM image in the ROM directory\n"
    "  6  vx.ini could not be written; the emulator was not started\n"
    "  7  the emulator could not be started";

// Parser texts carry arguments decoded for the parser: their own bytes go out.
void printParserText(FILE* stream, const QString& text) {
    // Written by length with fwrite(), so a percent sign in an argument is not taken as a format.
    const QByteArray bytes = argumentBytes(text);
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

void printError(const QString& text) {
    // Adds the line break itself, so callers pass text without one; printParserText() adds none.
    const QByteArray bytes = text.toLocal8Bit() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

// Prints and returns the status in one call, so each check in runCommandLine() can leave with a
// single return statement.
int usageError(const QString& text) {
    printParserText(stderr, text + QStringLiteral("\nTry 'velk --help' for more information.\n"));
    return ExitUsage;
}

// There is no default label, so compilers that check switches can point out an outcome added
// without a case. StartFailed breaks out to the last return, which also serves a value outside the
// enumeration.
int statusOf(GameLaunchOutcome outcome) {
    switch (outcome) {
    case GameLaunchOutcome::Started:
        return ExitStarted;
    case GameLaunchOutcome::NoConfig:
        return ExitNoConfig;
    case GameLaunchOutcome::NoEmulator:
        return ExitNoEmulator;
    case GameLaunchOutcome::RomNotFound:
        return ExitRomNotFound;
    case GameLaunchOutcome::ConfigNotWritten:
        return ExitConfigNotWritten;
    case GameLaunchOutcome::StartFailed:
        break;
    }
    return ExitStartFailed;
}

} // namespace

int runCommandLine(EmulatorSettings& settings, LauncherState& state, const QStringList& arguments) {
    // Name and version are set first because the version text below reads both back.
    QCoreApplication::setApplicationName(QStringLiteral("velk"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELK_VERSION_STRING));

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(kDescription));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption launch(QStringLiteral("launch"),
                                    QStringLiteral("Start the game NAME without a window."),
                                    QStringLiteral("NAME"));
    const QCommandLineOption dsp(QStringLiteral("dsp"),
                                 QStringLiteral("With --launch: start with the DSP on."));
    parser.addOption(launch);
    parser.addOption(dsp);

    // parse() only reports a failure, where process() would print its own text and exit, passing
    // by printParserText() and ExitUsage. It also leaves help and version to the checks below.
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    // --help-all would add the options of a GUI application, which this never makes.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        printParserText(stdout, parser.helpText());
        return ExitStarted;
    }
    // Help is tested first, so "--help --version" prints the help alone, and with either of them
    // --launch starts nothing.
    if (parser.isSet(version)) {
        printParserText(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') +
                                    QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        return ExitStarted;
    }
    // Catches a name with a blank left unquoted: "--launch My Game" gives NAME "My" and the stray
    // argument "Game", and no game is started.
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("Unexpected argument '%1'.")
                              .arg(parser.positionalArguments().constFirst()));
    // values() keeps one entry for each --launch, so a repeated option can be refused; value()
    // would quietly take the last.
    const QStringList names = parser.values(launch);
    if (names.isEmpty())
        return usageError(parser.isSet(dsp)
                              ? QStringLiteral("--dsp goes with --launch NAME.")
                              : QStringLiteral("Nothing to do without --launch NAME."));
    if (names.size() > 1)
        return usageError(QStringLiteral("Only one --launch NAME at a time."));

    const GameLaunchResult result =
        launchGameByName(settings, state, argumentBytes(names.constFirst()), parser.isSet(dsp));
    // Warnings are printed whatever the outcome, so they can appear together with ExitStarted.
    for (const QString& warning : result.warnings)
        printError(warning);
    if (result.outcome != GameLaunchOutcome::Started)
        printError(result.error);
    return statusOf(result.outcome);
}
