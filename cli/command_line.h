// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class GameSession;

// What the command line came to; the program (app/exit_status.h) turns it
// into its exit status.
enum class CommandLineOutcome {
    Done,             // the emulator was started, or help or version shown
    NotUnderstood,    // the command line was not understood, or -C DIR cannot be entered
    NoConfig,         // no readable vx.ini in the emulator's folder
    NoEmulator,       // no emulator location stored
    RomNotFound,      // NAME is not a ROM image of the ROM directory
    ConfigNotWritten, // vx.ini could not be written
    StartFailed,      // the emulator could not be started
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

// Answers every action but OpenWindow without any window: help (ending with
// exitStatusHelp, the program's list of its exit statuses), version, a
// refusal, or the launch of one game in the given session, run in the
// folder -C names, else in the emulator's folder found as the window finds
// it. Needs a QCoreApplication.
CommandLineOutcome runCommandLine(GameSession& session, const CommandLine& line,
                                  const QString& exitStatusHelp);
