#pragma once

// Runs a program as an ordinary user, for the tests of what permission bits
// forbid: CI runs as root, which no permission bit stops. As root the program
// runs as uid and gid 65534 ("nobody") through setpriv; as anyone else it
// runs as that user.
//
//   const UserRun run = runAsOrdinaryUser(program, {"write", path}, workDir);
//   if (!run.skip.isEmpty())
//       QSKIP(qPrintable(run.skip));
//   QCOMPARE(run.exitCode, 0);
//
// The program, every folder on the way to it and to workDir must be open to
// that user: usableByAnyone() makes a copy where they are.

#include <QByteArray>
#include <QString>
#include <QStringList>

struct UserRun {
    QString skip;         // why nothing ran, or empty
    bool crashed = false; // ended by a signal
    int exitCode = -1;
    QByteArray output; // standard output
};

UserRun runAsOrdinaryUser(const QString& program, const QStringList& args, const QString& workDir);

// Whether this process runs as root, so that files it makes belong to root.
bool runningAsRoot();

// Copies the executable at program into folder (made open to every user, as
// the copy is) and answers the copy's path, or an empty string on failure.
QString usableByAnyone(const QString& program, const QString& folder);

// The helper that does one GO! in a process of its own (fault_helper.cpp).
QString faultHelperPath();
