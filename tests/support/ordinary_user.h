// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Running programs as an ordinary user, for the tests of what permission bits
// forbid: CI runs as root, which no permission bit stops. As root a program
// runs as uid and gid 65534 ("nobody") through setpriv; as anyone else it
// runs as that user.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// A command (program first) wrapped so that it runs where permission bits
// bind. None where directory permissions cannot be set that way.
std::optional<QStringList> commandAsOrdinaryUser(const QStringList& command);

// Linux and macOS only, below.

struct UserRun {
    QString skip;         // why nothing ran, or empty
    bool crashed = false; // ended by a signal or hung
    int exitCode = -1;
    QByteArray output; // standard output
};

// Runs program with args in workDir as an ordinary user:
//
//   const UserRun run = runAsOrdinaryUser(program, {"launch", ...}, workDir);
//   if (!run.skip.isEmpty())
//       QSKIP(qPrintable(run.skip));
//   QCOMPARE(run.exitCode, 0);
//
// The program, and every folder on the way to it and to workDir, must be
// open to that user: usableByAnyone() makes a copy where they are.
UserRun runAsOrdinaryUser(const QString& program, const QStringList& args, const QString& workDir);

// Copies the executable at program into folder (made open to every user, as
// the copy is) and answers the copy's path, or an empty string on failure.
QString usableByAnyone(const QString& program, const QString& folder);

// The helper that does one GO! in a process of its own (fault_helper.cpp).
QString faultHelperPath();
