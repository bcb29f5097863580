/*
 * Starts the emulator as a detached process, first directly and then, for a program whose name
 * ends in .exe, through wine. The argument list is built once and serves both attempts. A reason
 * is gathered along the way, and it reaches the caller only when no attempt succeeds.
 */
#include "services/process_start.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Each switch is its own argument and the ROM name exactly one, blanks and all.
QStringList emulatorArguments(const QByteArray& romName, const QByteArray& switches) {
    QStringList args{QFile::decodeName(romName)};
    // Leading, trailing or doubled blanks make split() yield empty parts, as does an empty
    // switches; passed on, they would reach the emulator as empty arguments.
    for (const QByteArray& sw : switches.split(' ')) {
        if (!sw.isEmpty())
            args << QString::fromLatin1(sw);
    }
    return args;
}

// True means only that the process was started, not how it ends; error is set on failure alone.
bool start(const QString& program, const QStringList& args, const QString& dir, QString& error) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(args);
    process.setWorkingDirectory(dir);
    if (process.startDetached())
        return true;
    error = process.errorString();
    return false;
}

} // namespace

ProcessStart startCheckedProgram(const QString& program, const QByteArray& romName,
                                 const QByteArray& switches, const QString& workingDirectory) {
    const QStringList args = emulatorArguments(romName, switches);
    const QString shown = QDir::toNativeSeparators(program);

    QString error;
    // A file without execute permission is not tried directly, but an .exe still gets its chance
    // with wine below.
    if (QFileInfo(program).isExecutable()) {
        if (start(program, args, workingDirectory, error))
            return {true, QString()};
    } else {
        error = QStringLiteral("the file is not executable");
    }

    // A Windows build of the emulator runs here through wine.
    if (program.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) {
        const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
        if (wine.isEmpty()) {
            error += QStringLiteral(", and no 'wine' was found to run it");
        } else {
            // Kept apart from error so that the message can give both reasons, the direct one
            // first.
            QString wineError;
            // Wine takes the program as its first argument, ahead of the ROM name and the
            // switches.
            if (start(wine, QStringList{program} + args, workingDirectory, wineError))
                return {true, QString()};
            error += QStringLiteral(", and 'wine' failed too: ") + wineError;
        }
    }
    return {false, QStringLiteral("Cannot start '%1': %2.").arg(shown, error)};
}
