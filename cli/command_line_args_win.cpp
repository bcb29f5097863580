#include "cli/command_line_args.h"

#include "core/file_name.h"

#include <windows.h>

#include <shellapi.h>

// The system keeps the command line as UTF-16, whatever the code page: it is
// read from there, before any application object exists, and a name given on
// it is held as the ROM scan holds the names it finds.
QStringList commandLineArguments(int, char**) {
    QStringList arguments;
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!words)
        return arguments;
    for (int i = 0; i < count; ++i)
        arguments << QString::fromWCharArray(words[i]);
    LocalFree(words);
    return arguments;
}

QByteArray argumentBytes(const QString& argument) {
    return fileNameBytes(argument);
}
