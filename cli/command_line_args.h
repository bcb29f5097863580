// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The program's arguments for the command-line parser, decoded so that an
// argument's own bytes can be had back: a ROM name is a file name, and file
// names are bytes where the platform keeps them so.
QStringList commandLineArguments(int argc, char** argv);
QByteArray argumentBytes(const QString& argument);
// A text of the program's own (a translation may hold any character) in the
// form the arguments are held in, so that printArgumentText prints it as it
// reads with the arguments put into it keeping their own bytes.
QString asArgumentText(const QString& text);

// Why an argument holds a double quote, where no name the platform holds
// does (Windows: a backslash before a closing quote, "C:\Games\VX\", keeps
// the quote in the argument and runs the next ones into it), or empty.
QString strayQuoteHint(const QStringList& arguments);
