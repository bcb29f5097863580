// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdio>

// Makes the command line's answers reach the console the program was started
// from. A Windows program built for its window has no console of its own, so
// started from one it would print nothing; output that was redirected keeps
// going where it was sent. Nothing to do on other platforms.
void useParentConsole();

// Tells what was printed on standard error that reached nothing (a program
// started from a desktop shortcut has no console and no standard handles),
// in a message box captioned "VELK", so that no failure goes unseen; with
// afterStart, the warnings of a start that went ahead, in a box that warns
// rather than tells of an error. Nothing to do where standard error reaches
// something, nor on other platforms.
void tellUnseenErrors(bool afterStart = false);

// Prints text on stream (stdout or stderr). On Windows a console gets it as
// UTF-16 (WriteConsoleW), so every script shows whatever the console's code
// page; a file or a pipe gets UTF-8. Elsewhere a terminal, file or pipe gets
// the bytes of the locale's encoding.
void printText(std::FILE* stream, const QString& text);

// The same for text that carries arguments as the command-line parser
// received them (command_line_args.h): on Linux and macOS their own bytes go
// out again, whatever their encoding.
void printArgumentText(std::FILE* stream, const QString& text);
