#include "services/emulator_process_platform.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The reason a program cannot be started at all, or "" when it might be:
// no program, no such file, or a directory.
QString programProblem(const QString& program) {
    if (program.isEmpty())
        return QStringLiteral("no emulator executable has been chosen");
    const QFileInfo info(program);
    if (!info.exists())
        return QStringLiteral("the file does not exist");
    if (info.isDir())
        return QStringLiteral("it is a directory");
    return QString();
}

} // namespace

IoResult startEmulatorProcess(const QString& program, const QByteArray& romName,
                              const QByteArray& switches, const QString& workingDirectory) {
    if (const QString problem = programProblem(program); !problem.isEmpty())
        return IoResult::failure(problem);
    // Absolute, so that a bare name is not looked up on PATH instead.
    const QString absolute = QFileInfo(program).absoluteFilePath();
    const QString dir = workingDirectory.isEmpty() ? QDir::currentPath() : workingDirectory;
    return startCheckedProgram(absolute, romName, switches, dir);
}
