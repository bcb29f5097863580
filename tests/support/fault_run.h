// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Running a program with one call failing, through the preload library
// fault_inject.c (Linux only):
//
//   Fault fault;
//   fault.files = "vx.ini:*.pti";     // the files that count
//   fault.call = "write";             // the kind of call
//   fault.nth = 2;                    // its second call on those files fails
//   fault.error = ENOSPC;
//   const FaultRun run = runWithFault({velk, "--launch", "x.jag"}, workDir, env,
//                                     fault, reportPath);
//   QVERIFY(run.finished);
//   QVERIFY(run.hit);                 // the fault was made
//   run.calls["write"]                // how many writes on those files were made
//
// nth 0 fails nothing and only counts. The report file must be writable by
// the user the program runs as.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <cerrno>

struct Fault {
    QString files;
    QString call;
    int nth = 0;
    int error = EIO;
    bool shortWrite = false; // the fault is a short write, then a failing one
    int times = 1;           // 0: every call of the kind from the nth on fails
    QString preload;         // the LD_PRELOAD value in place of faultPreload(), when set
    QString kill;            // "before"/"after": killed (SIGKILL) at the nth call, not failed
    bool sites = false;      // report the place of every call (FaultRun::sites)
    int delayMs = 0;         // the chosen calls are made this much later, not failed
    QString mark;            // a file made when the first chosen call fails or waits
    // The first argument of the program that acts, one the command starts
    // ("--record-play": the record of a run, which the waiter starts), not the command itself.
    // The run then lasts until every program it started has ended, and its
    // out and err are what all of them wrote.
    QString in;
};

// One call on the chosen files: its kind, its number among that kind's calls,
// and its place (the file's last name and the stack), equal for calls from
// one place in the code on one file, in every run of the same program.
struct FaultSite {
    QString call;
    long nth = 0;
    QByteArray site;
};

struct FaultRun {
    bool finished = false; // exited on its own in time, not by a signal
    bool killed = false;   // ended by a signal
    int status = -1;
    QByteArray out;
    QByteArray err;
    QMap<QString, long> calls; // per kind, on the chosen files
    bool hit = false;
    QList<FaultSite> sites; // with Fault::sites, in the order made
};

// The first call of each kind at each place among sites: failing these fails
// each place in the code once per file, not each of its calls in a loop.
QList<FaultSite> firstCallAtEachSite(const QList<FaultSite>& sites);

// The kinds of call the library can fail, in its own order.
QStringList faultCallKinds();

// The LD_PRELOAD value that loads the library (after the sanitizer's runtime
// in a sanitized build).
QString faultPreload();

// Runs command (program first, perhaps wrapped to run as another user) in
// workDir with env, the library preloaded and fault in force.
FaultRun runWithFault(const QStringList& command, const QString& workDir,
                      const QProcessEnvironment& env, const Fault& fault,
                      const QString& reportPath);

// Waits for every program whose environment holds environmentEntry
// ("NAME=value") to end; false when one still runs after timeoutMs.
bool waitForProgramsWith(const QByteArray& environmentEntry, int timeoutMs);

// env with the library preloaded and fault in force, for a program the
// caller starts itself (several at once, say).
QProcessEnvironment withFault(QProcessEnvironment env, const Fault& fault,
                              const QString& reportPath);
