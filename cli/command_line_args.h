#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The program's arguments for the command-line parser, decoded so that an
// argument's own bytes can be had back: a ROM name is a file name, and file
// names are bytes where the platform keeps them so.
QStringList commandLineArguments(int argc, char** argv);
QByteArray argumentBytes(const QString& argument);
