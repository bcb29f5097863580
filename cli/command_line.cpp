// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/command_line.h"

#include "cli/command_line_args.h"
#include "cli/console.h"
#include "core/file_name.h"
#include "core/folder_path.h"
#include "res/version.h"
#include "services/game_session.h"
#include "services/messages.h"
#include "services/startup.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace {

// Wrapped for an 80-column console, where a line of 80 characters would
// leave a blank one after it.
const char kDescription[] = QT_TRANSLATE_NOOP(
    "CommandLine", "A launcher for the VX emulator. Without arguments it opens its window; it\n"
                   "works in the emulator's folder, the one that holds vx.ini. Started elsewhere,\n"
                   "it goes to the folder of the emulator it remembers, and asks for that folder\n"
                   "at the very first start.\n"
                   "\n"
                   "--launch NAME starts one game without a window, as selecting it in the ROM\n"
                   "list and pressing GO! would: the game's profile in VELKcfg is loaded and\n"
                   "saved, Sound, Fullscreen, Boot from bootrom and Show FPS follow the settings\n"
                   "then held, and the profile and vx.ini are written before the emulator starts.\n"
                   "NAME is a file name in the ROM directory that vx.ini names, with or without\n"
                   "its .jag or .zip, or a path to a ROM image in that directory.");

QString description() {
    return QCoreApplication::translate("CommandLine", kDescription);
}

QString usageHint() {
    return QCoreApplication::translate("CommandLine", "\nTry 'velk --help' for more information.");
}

// The options of the command line. Single-dash words are whole option names,
// as the toolkit's own options (-style) are spelt: an unknown one is refused
// by its name, not letter by letter.
struct Options {
    Options() {
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(description());
        parser.addOptions({help, helpAll, version, directory, launch, dsp, language});
    }
    QCommandLineParser parser;
    const QCommandLineOption help{
        {QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
        QCoreApplication::translate("CommandLine", "Displays help on commandline options.")};
    // The toolkit's own help-all names options of a GUI application this
    // never accepts; here it shows the same help.
    const QCommandLineOption helpAll = hidden(QCommandLineOption(QStringLiteral("help-all")));
    const QCommandLineOption version{
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Displays version information.")};
    const QCommandLineOption directory{
        {QStringLiteral("C"), QStringLiteral("directory")},
        QCoreApplication::translate("CommandLine",
                                    "Run in DIR, the emulator's folder, as if started there."),
        QStringLiteral("DIR")};
    const QCommandLineOption launch{
        QStringLiteral("launch"),
        QCoreApplication::translate("CommandLine", "Start the game NAME without a window."),
        QStringLiteral("NAME")};
    const QCommandLineOption dsp{
        QStringLiteral("dsp"),
        QCoreApplication::translate("CommandLine", "With --launch: start with the DSP on.")};
    // Read before the parser, as the texts are made (services/language.h);
    // here it is accepted and shown.
    const QCommandLineOption language{
        QStringLiteral("lang"),
        QCoreApplication::translate(
            "CommandLine", "Show the texts in the language CODE (de, fr, en), not the system's."),
        QStringLiteral("CODE")};

private:
    // Takes a copy because the flag has to be set before the option is stored in its const member.
    static QCommandLineOption hidden(QCommandLineOption option) {
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        return option;
    }
};

// Parser texts carry arguments decoded for the parser: their own bytes go out.
void printParserText(FILE* stream, const QString& text) {
    printArgumentText(stream, text);
}

// For messages put together here. It adds the line break itself, while callers of
// printParserText() supply their own.
void printError(const QString& text) {
    printText(stderr, text + QLatin1Char('\n'));
}

// The parser's message, translated, with the arguments it quotes kept as
// they were given: the arguments' own words are found in it and left alone.
QString parserError(const QCommandLineParser& parser, const QStringList& arguments) {
    const QString text = parser.errorText();
    QStringList quoted;
    for (const QString& word : parser.unknownOptionNames() + arguments.mid(1)) {
        const bool ascii =
            std::all_of(word.cbegin(), word.cend(), [](QChar c) { return c.unicode() < 0x80; });
        if (!ascii)
            quoted << word;
    }
    std::sort(quoted.begin(), quoted.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QString shown;
    QString own;
    for (qsizetype i = 0; i < text.size();) {
        const auto at = std::find_if(quoted.cbegin(), quoted.cend(), [&](const QString& word) {
            return QStringView(text).mid(i).startsWith(word);
        });
        if (at == quoted.cend()) {
            own += text[i++];
            continue;
        }
        shown += asArgumentText(own) + *at;
        own.clear();
        i += at->size();
    }
    return shown + asArgumentText(own);
}

// A refusal of the program's own, its arguments put in afterwards.
QString refusalText(const char* text) {
    return asArgumentText(QCoreApplication::translate("CommandLine", text));
}

// The text goes in without usage hint or line break; runCommandLine() adds both when it prints the
// error.
CommandLine refusal(const QString& text) {
    CommandLine line;
    line.action = CommandLine::Refuse;
    line.error = text;
    return line;
}

} // namespace

CommandLine readCommandLine(const QStringList& arguments) {
    if (const QString hint = strayQuoteHint(arguments); !hint.isEmpty())
        return refusal(hint);
    Options options;
    QCommandLineParser& parser = options.parser;
    if (!parser.parse(arguments))
        return refusal(parserError(parser, arguments));
    CommandLine line;
    if (parser.isSet(options.help) || parser.isSet(options.helpAll)) {
        line.action = CommandLine::Help;
        return line;
    }
    if (parser.isSet(options.version)) {
        line.action = CommandLine::Version;
        return line;
    }
    if (!parser.positionalArguments().isEmpty())
        return refusal(refusalText(QT_TRANSLATE_NOOP("CommandLine", "Unexpected argument '%1'."))
                           .arg(parser.positionalArguments().constFirst()));
    const QStringList directories = parser.values(options.directory);
    if (directories.size() > 1)
        return refusal(refusalText(QT_TRANSLATE_NOOP("CommandLine", "Only one -C DIR at a time.")));
    line.directory = directories.value(0);
    line.dsp = parser.isSet(options.dsp);
    const QStringList names = parser.values(options.launch);
    if (names.size() > 1)
        return refusal(
            refusalText(QT_TRANSLATE_NOOP("CommandLine", "Only one --launch NAME at a time.")));
    if (names.isEmpty()) {
        if (line.dsp)
            return refusal(
                refusalText(QT_TRANSLATE_NOOP("CommandLine", "--dsp goes with --launch NAME.")));
        return line;
    }
    line.action = CommandLine::Launch;
    line.name = names.constFirst();
    return line;
}

bool enterRequestedDirectory(const CommandLine& line, bool tellWhy) {
    if (line.directory.isEmpty())
        return true;
    // By its bytes: a folder whose name is not UTF-8 is entered as it is.
    const QByteArray dir = argumentBytes(line.directory);
    const IoResult entered = enterFolder(dir);
    if (entered)
        return true;
    const int error = entered.systemError();
    if (!tellWhy)
        return false;
    const char* why = error == ENOENT    ? QT_TRANSLATE_NOOP("CommandLine", "it does not exist")
                      : error == ENOTDIR ? QT_TRANSLATE_NOOP("CommandLine", "it is not a folder")
                                         : QT_TRANSLATE_NOOP("CommandLine", "it cannot be entered");
    useParentConsole();
    printError(QCoreApplication::translate("CommandLine", "Cannot run in '%1': %2.")
                   .arg(fileNameText(absolutePathBytes(dir)),
                        QCoreApplication::translate("CommandLine", why)));
    return false;
}

namespace {

CommandLineEnd launched(LaunchOutcome outcome) {
    return {CommandLineEnd::Launched, outcome};
}

CommandLineEnd answerCommandLine(GameSession& session, const CommandLine& line) {
    QCoreApplication::setApplicationName(QStringLiteral("velk"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELK_VERSION_STRING));

    switch (line.action) {
    case CommandLine::Version:
        printParserText(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') +
                                    QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        return {};
    case CommandLine::Refuse:
        printParserText(stderr, line.error + asArgumentText(usageHint()) + QLatin1Char('\n'));
        return {CommandLineEnd::NotUnderstood};
    case CommandLine::Help: // answered by the program, with its own section
    case CommandLine::OpenWindow:
        printText(stderr, QCoreApplication::translate("CommandLine",
                                                      "Nothing to do without --launch NAME.") +
                              usageHint() + QLatin1Char('\n'));
        return {CommandLineEnd::NotUnderstood};
    case CommandLine::Launch:
        break;
    }

    if (!enterRequestedDirectory(line))
        return {CommandLineEnd::NotUnderstood};
    const QString folderHint = QCoreApplication::translate(
        "CommandLine",
        "\nRun velk in the emulator's folder, the one that holds vx.ini, or name it with -C DIR.");
    // A folder named on the command line is used as named.
    if (line.directory.isEmpty() && enterEmulatorFolder() == EmulatorFolder::Gone) {
        printError(emulatorFolderGoneMessage(storedEmulatorFolder()) + folderHint);
        return launched(LaunchOutcome::NotReady);
    }
    const SessionResult result = session.launchByName(argumentBytes(line.name), line.dsp);
    for (const QString& warning : result.warnings())
        printError(warning);
    // Where vx.ini is there but cannot be read (another program holds it),
    // this is the emulator's folder: the hint would send the user away.
    if (result.outcome == LaunchOutcome::NotReady && !QFileInfo::exists(configFileName()))
        printError(result.reason + folderHint);
    else if (result.outcome != LaunchOutcome::Started)
        printError(result.reason);
    return launched(result.outcome);
}

} // namespace

CommandLineHelp commandLineHelp() {
    Options options;
    // By its name, not its path, which may be longer than a console is wide.
    QString help = options.parser.helpText();
    help.replace(0, help.indexOf(QLatin1Char('\n')),
                 QCoreApplication::translate("CommandLine", "Usage: velk [options]"));
    // The head ends with the description's line end; the options follow a blank line.
    const QString about = description();
    const qsizetype end = help.indexOf(about) + about.size() + 1;
    return {help.left(end), help.mid(end)};
}

CommandLineEnd runCommandLine(GameSession& session, const CommandLine& line) {
    useParentConsole();
    const CommandLineEnd end = answerCommandLine(session, line);
    // A shortcut's failure, or the warnings of its start (a profile not
    // written, a name the emulator may not open), would otherwise pass
    // without a word. Help and version go to standard output, never here.
    tellUnseenErrors(
        end.kind == CommandLineEnd::Answered ||
        (end.kind == CommandLineEnd::Launched && end.launch == LaunchOutcome::Started));
    return end;
}
