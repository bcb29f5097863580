#include "cli/command_line_args.h"

#include "core/file_name.h"

#include <QCoreApplication>

// The system hands Qt the command line as UTF-16; a name given there is held
// as the ROM scan holds the names it finds.
QStringList commandLineArguments(int, char**) {
    return QCoreApplication::arguments();
}

QByteArray argumentBytes(const QString& argument) {
    return fileNameBytes(argument);
}
