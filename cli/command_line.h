// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/launch_request.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class GameSession;

// What the command line came to; the program alone (app/exit_status.h)
// turns it into its exit status.
struct CommandLineEnd {
    enum Kind {
        Answered,      // the version shown
        NotUnderstood, // the command line was not understood, or -C DIR cannot be entered
        Launched,      // --launch NAME ran: launch says how it ended
    };
    Kind kind = Answered;
    LaunchOutcome launch = LaunchOutcome::Started;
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
// (unless tellWhy is false) and answers false when that folder cannot be
// entered.
bool enterRequestedDirectory(const CommandLine& line, bool tellWhy = true);

// The help --help prints, in the two parts between which the program puts
// its own section (its exit statuses): the usage and the description, then
// the options.
struct CommandLineHelp {
    QString head;
    QString options;
};
CommandLineHelp commandLineHelp();

// Answers every action but OpenWindow and Help without any window: the
// version, a refusal, or the launch of one game in the given session, run in
// the folder -C names, else in the emulator's folder found as the window
// finds it. Needs a QCoreApplication.
CommandLineEnd runCommandLine(GameSession& session, const CommandLine& line);
