#pragma once

#include <QByteArray>
#include <QString>

// What the tests expect where Windows differs from Linux and macOS by design,
// in one place, so that a test states the behaviour rather than the platform.

// Text files end their lines in CR LF on Windows: the bytes a text-mode write
// puts on disk for one newline, and text with its line feeds turned into them.
QByteArray nativeLineEnd();
QByteArray withNativeLineEnds(QByteArray text);

// A path as the launcher shows and stores what a chooser gave: with
// backslashes on Windows.
QString nativePath(const QString& path);

// Whether one folder can hold two names that differ only in letter case
// (not on Windows, whose file systems ignore case).
bool namesMayDifferOnlyInCase();
