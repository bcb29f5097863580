// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

// Whether vx.ini can hold a path in any script: on Windows it is in the ANSI
// code page the emulator reads, and a path outside it is refused unless that
// code page is UTF-8.
bool vxIniHoldsAnyPath();

// Whether the desktop and home folders follow the HOME variable, which a test
// can point at a folder of its own (Windows takes them from the user's profile).
bool desktopFollowsHome();

// The reason a file cannot be written in a folder that is not there, as the
// system words it.
QString missingFolderReason();

// The reason the emulator's location cannot be saved in a store that
// StoreSandbox::block() blocked: a file where its folder should be on Linux
// and macOS, a missing parent key on Windows.
QString blockedStoreReason();

// What a start without a stored emulator says, the store being the
// configuration folder configHome on Linux and macOS (which names its file)
// and the registry on Windows (which names its key).
QString noStoredEmulatorText(const QString& configHome);

// Whether a file name may hold a line feed, carriage return or tab (not on
// Windows).
bool namesMayHoldLineBreaks();

// Whether one folder can hold two names that differ only in letter case
// (not on Windows, whose file systems ignore case).
bool namesMayDifferOnlyInCase();
