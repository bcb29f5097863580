// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ordinary_user.h"

#include "process_end.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

// Takes root's rights away from a test program, so that the permission bits a test sets take
// effect. runAsOrdinaryUser() gets its command line from commandAsOrdinaryUser() and turns a
// missing one into a skip reason, not a failure. A test calls usableByAnyone() first when the
// program lies where only its owner can reach it.
std::optional<QStringList> commandAsOrdinaryUser(const QStringList& command) {
    if (geteuid() != 0)
        return command;
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty())
        return std::nullopt;
    // Without --clear-groups the program would keep root's supplementary groups, and their group
    // bits could still let it in.
    return QStringList{setpriv, QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                       QStringLiteral("--clear-groups")} +
           command;
}

UserRun runAsOrdinaryUser(const QString& program, const QStringList& args, const QString& workDir) {
    UserRun run;
    const std::optional<QStringList> command = commandAsOrdinaryUser(QStringList{program} + args);
    if (!command) {
        run.skip = QStringLiteral("running as root and no 'setpriv' to run as an ordinary "
                                  "user: permission bits would stop nothing");
        return run;
    }
    QProcess process;
    process.setWorkingDirectory(workDir);
    process.setProgram(command->first());
    process.setArguments(command->mid(1));
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start();
    // False after a minute, but also when the program could not start: both come back as crashed,
    // with exitCode still -1.
    if (!waitForEnd(process, 60000)) {
        process.kill();
        process.waitForFinished();
        run.crashed = true;
        return run;
    }
    run.crashed = process.exitStatus() == QProcess::CrashExit;
    run.exitCode = process.exitCode();
    run.output = process.readAllStandardOutput();
    return run;
}

QString usableByAnyone(const QString& program, const QString& folder) {
    const QString copy = folder + QLatin1Char('/') + QFileInfo(program).fileName();
    // QFile::copy() never overwrites, so a copy left by an earlier call would make it fail.
    QFile::remove(copy);
    if (!QFile::copy(program, copy) || ::chmod(QFile::encodeName(folder).constData(), 0755) != 0 ||
        ::chmod(QFile::encodeName(copy).constData(), 0755) != 0)
        return QString();
    return copy;
}

QString faultHelperPath() {
    return QStringLiteral(VELK_FAULT_HELPER_PATH);
}
