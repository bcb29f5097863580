#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class GameSession;

// The exit statuses of the command line; --help lists them.
enum CommandLineStatus {
    ExitStarted = 0,          // the emulator was started, or help or version shown
    ExitUsage = 2,            // the command line was not understood
    ExitNoConfig = 3,         // no readable vx.ini in the emulator's folder
    ExitNoEmulator = 4,       // no emulator location stored
    ExitRomNotFound = 5,      // NAME is not a ROM image of the ROM directory
    ExitConfigNotWritten = 6, // vx.ini could not be written
    ExitStartFailed = 7,      // the emulator could not be started
    ExitNoDisplay = 8,        // the window was asked for and no display can be reached
};

// What the program's arguments ask for.
struct CommandLine {
    enum Action {
        OpenWindow, // no arguments, or only -C DIR
        Launch,     // --launch NAME [--dsp]
        Help,
        Version,
        Refuse, // not understood; error says why
    };
    Action action = OpenWindow;
    QString directory; // -C DIR / --directory DIR, empty when not given
    QString name;      // --launch NAME, as the parser received it
    bool dsp = false;
    QString error;
};

// Reads the arguments (the program's name first). Needs no application object.
CommandLine readCommandLine(const QStringList& arguments);

// Makes the folder named by -C current, if any. Prints why on standard error
// and answers false when that folder cannot be entered.
bool enterRequestedDirectory(const CommandLine& line);

// Answers every action but OpenWindow without any window: help, version, a
// refusal, or the launch of one game in the given session, run in the
// folder -C names, else in the emulator's folder found as the window finds
// it. Needs a QCoreApplication; returns the process's exit status.
int runCommandLine(GameSession& session, const CommandLine& line);
