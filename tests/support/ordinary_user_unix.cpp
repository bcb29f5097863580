#include "ordinary_user.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

QString faultHelperPath() {
    return QStringLiteral(VELK_FAULT_HELPER_PATH);
}

bool runningAsRoot() {
    return ::geteuid() == 0;
}

UserRun runAsOrdinaryUser(const QString& program, const QStringList& args, const QString& workDir) {
    UserRun run;
    QProcess process;
    process.setWorkingDirectory(workDir);
    if (runningAsRoot()) {
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty()) {
            run.skip = QStringLiteral("running as root and no 'setpriv' to run as an ordinary "
                                      "user: permission bits would stop nothing");
            return run;
        }
        process.setProgram(setpriv);
        process.setArguments(
            QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", "--", program} + args);
    } else {
        process.setProgram(program);
        process.setArguments(args);
    }
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start();
    if (!process.waitForFinished(60000)) {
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
    QFile::remove(copy);
    if (!QFile::copy(program, copy) || ::chmod(QFile::encodeName(folder).constData(), 0755) != 0 ||
        ::chmod(QFile::encodeName(copy).constData(), 0755) != 0)
        return QString();
    return copy;
}
