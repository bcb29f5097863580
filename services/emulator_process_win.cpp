#include "services/emulator_process_platform.h"
#include "services/messages.h"

#include <QDir>
#include <QFile>
#include <QProcess>

ProcessStart startCheckedProgram(const QString& program, const QByteArray& romName,
                                 const QByteArray& switches, const QString& workingDirectory) {
    // The emulator parses its own command line: the ROM name, quoted when it
    // holds blanks so it stays one argument, one space, then the switches.
    QString name = QFile::decodeName(romName);
    if (name.contains(QLatin1Char(' ')) || name.contains(QLatin1Char('\t')))
        name = QLatin1Char('"') + name + QLatin1Char('"');
    const QString parameters = name + QLatin1Char(' ') + QString::fromLatin1(switches);

    QProcess process;
    process.setProgram(program);
    process.setNativeArguments(parameters);
    process.setWorkingDirectory(workingDirectory);
    if (process.startDetached())
        return {true, QString()};
    return {false, cannotStartMessage(program, process.errorString())};
}
