#include "services/emulator_process_platform.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The reason a program cannot be started at all, or "" when it might be:
// no program, no such file, or a directory.
QString programProblem(const QString& program) {
    if (program.isEmpty())
        return QStringLiteral("No emulator executable has been chosen.");
    const QFileInfo info(program);
    if (!info.exists())
        return QStringLiteral("Cannot start '%1': the file does not exist.")
            .arg(QDir::toNativeSeparators(program));
    if (info.isDir())
        return QStringLiteral("Cannot start '%1': it is a directory.")
            .arg(QDir::toNativeSeparators(program));
    return QString();
}

} // namespace

ProcessStart startEmulatorProcess(const QString& program, const QByteArray& romName,
                                  const QByteArray& switches, const QString& workingDirectory) {
    if (const QString problem = programProblem(program); !problem.isEmpty())
        return {false, problem};
    // Absolute, so that a bare name is not looked up on PATH instead.
    const QString absolute = QFileInfo(program).absoluteFilePath();
    const QString dir = workingDirectory.isEmpty() ? QDir::currentPath() : workingDirectory;
    return startCheckedProgram(absolute, romName, switches, dir);
}
