#include "cli/command_line_args.h"

#include <QCoreApplication>
#include <QFile>

// The system hands Qt the command line as UTF-16; file names are kept in the
// same encoding the ROM scan uses for its names.
QStringList commandLineArguments(int, char**) {
    return QCoreApplication::arguments();
}

QByteArray argumentBytes(const QString& argument) {
    return QFile::encodeName(argument);
}
