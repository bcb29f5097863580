// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fault_run.h"

#include "process_end.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QThread>

// Runs a command with a preloaded library that is told through VELK_FAULT_* variables which call
// to disturb, then parses the report file into a FaultRun. runWithFault takes its environment from
// withFault and, when Fault::in is set, uses waitForProgramsWith to outlast the programs the
// command started. The report path serves twice, as the place of the results and as the mark that
// finds those programs in /proc, so runs that overlap need different paths.
QStringList faultCallKinds() {
    return {"open",   "read",      "write",     "fsync", "fdatasync", "close", "rename", "fchown",
            "fchmod", "ftruncate", "fallocate", "flock", "unlink",    "mkdir", "fstat",  "lstat"};
}

QString faultPreload() {
    return QStringLiteral(VELK_FAULT_PRELOAD);
}

QProcessEnvironment withFault(QProcessEnvironment env, const Fault& fault,
                              const QString& reportPath) {
    // This replaces an LD_PRELOAD already in env rather than adding to it.
    env.insert(QStringLiteral("LD_PRELOAD"),
               fault.preload.isEmpty() ? faultPreload() : fault.preload);
    env.insert(QStringLiteral("VELK_FAULT_FILES"), fault.files);
    env.insert(QStringLiteral("VELK_FAULT_CALL"), fault.call);
    env.insert(QStringLiteral("VELK_FAULT_NTH"), QString::number(fault.nth));
    env.insert(QStringLiteral("VELK_FAULT_ERRNO"), QString::number(fault.error));
    env.insert(QStringLiteral("VELK_FAULT_SHORT"), fault.shortWrite ? "1" : "0");
    env.insert(QStringLiteral("VELK_FAULT_TIMES"), QString::number(fault.times));
    env.insert(QStringLiteral("VELK_FAULT_REPORT"), reportPath);
    env.insert(QStringLiteral("VELK_FAULT_KILL"), fault.kill);
    env.insert(QStringLiteral("VELK_FAULT_SITES"), fault.sites ? "1" : "0");
    env.insert(QStringLiteral("VELK_FAULT_DELAY"), QString::number(fault.delayMs));
    env.insert(QStringLiteral("VELK_FAULT_MARK"), fault.mark);
    env.insert(QStringLiteral("VELK_FAULT_IN"), fault.in);
    // env may come from a process that has this variable set; the new run must not inherit it.
    env.remove(QStringLiteral("VELK_FAULT_OWNER"));
    return env;
}

FaultRun runWithFault(const QStringList& command, const QString& workDir,
                      const QProcessEnvironment& env, const Fault& fault,
                      const QString& reportPath) {
    // A report left by an earlier run would otherwise be read as this one's if the program wrote
    // none.
    QFile::remove(reportPath);
    QProcess process;
    process.setProcessEnvironment(withFault(env, fault, reportPath));
    process.setWorkingDirectory(workDir);
    // What the programs it starts write after it has ended goes to files.
    const QString outPath = reportPath + QStringLiteral(".out");
    const QString errPath = reportPath + QStringLiteral(".err");
    if (!fault.in.isEmpty()) {
        process.setStandardOutputFile(outPath);
        process.setStandardErrorFile(errPath);
    }
    process.start(command.first(), command.mid(1));
    FaultRun run;
    // On a timeout the defaults are returned: finished and killed both false, status -1, and no
    // report read.
    if (!waitForEnd(process, 30000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.finished = process.exitStatus() == QProcess::NormalExit;
    run.killed = process.exitStatus() == QProcess::CrashExit;
    run.status = process.exitCode();
    if (fault.in.isEmpty()) {
        run.out = process.readAllStandardOutput();
        run.err = process.readAllStandardError();
    } else {
        // The command has ended by now, but its children inherited the report variable, which
        // marks them. A timeout here only clears finished; the output and report so far are still
        // read.
        if (!waitForProgramsWith("VELK_FAULT_REPORT=" + QFile::encodeName(reportPath), 30000))
            run.finished = false;
        QFile out(outPath);
        QFile err(errPath);
        if (out.open(QIODevice::ReadOnly))
            run.out = out.readAll();
        if (err.open(QIODevice::ReadOnly))
            run.err = err.readAll();
    }

    QFile report(reportPath);
    if (report.open(QIODevice::ReadOnly)) {
        // "site write 2 X" has four parts and becomes a FaultSite, "write 3" sets calls["write"]
        // to 3, and "hit 1" sets hit. The empty piece after the last newline has one part and is
        // skipped.
        for (const QByteArray& line : report.readAll().split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() == 4 && parts[0] == "site")
                run.sites << FaultSite{QString::fromLatin1(parts[1]), parts[2].toLong(), parts[3]};
            if (parts.size() != 2)
                continue;
            if (parts[0] == "hit")
                run.hit = parts[1] == "1";
            else
                run.calls[QString::fromLatin1(parts[0])] = parts[1].toLong();
        }
    }
    return run;
}

bool waitForProgramsWith(const QByteArray& environmentEntry, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        bool found = false;
        for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            if (pid.isEmpty() || !pid.at(0).isDigit())
                continue;
            QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
            // Entries in environ are separated by NUL and compared whole, so "A=x" does not match
            // "A=xy". A process that ended since the listing cannot be read and counts as gone.
            if (environ.open(QIODevice::ReadOnly) &&
                environ.readAll().split('\0').contains(environmentEntry)) {
                found = true;
                break;
            }
        }
        if (!found)
            return true;
        // Tested after the scan, so even a timeout of 0 looks once.
        if (deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
}

QList<FaultSite> firstCallAtEachSite(const QList<FaultSite>& sites) {
    QList<FaultSite> first;
    QSet<QPair<QString, QByteArray>> seen;
    for (const FaultSite& site : sites) {
        // The number nth is left out of the key: writes 1 and 2 at place P and write 3 at place Q
        // give writes 1 and 3, in their old order.
        if (!seen.contains({site.call, site.site})) {
            seen.insert({site.call, site.site});
            first << site;
        }
    }
    return first;
}
