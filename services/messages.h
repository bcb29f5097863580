// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/io_result.h"
#include "services/play_history.h"

class FolderLock;

#include <QByteArray>
#include <QList>
#include <QString>

// The texts the services hand to the window and the command line, in one
// place, so that the words a user reports lead here.

// The status line after a scan: "Found N ROMS", or empty for none.
QString romScanStatus(int count);

// vx.ini cannot be read, with the reason; a folder, when given, is named as
// where the file was looked for.
QString configUnreadableMessage(const IoResult& result, const QString& folder = QString());

// vx.ini could not be read again at a selection (nothing was taken in from
// it), or at GO! (it was not written over and nothing was started).
QString configNotRereadMessage(const IoResult& result);
QString configNotRereadAtLaunchMessage(const QString& configPath, const IoResult& result);

// The record of the last launch (services/last_launch.h) could not be read
// (nothing changed in vx.ini since was taken in) or written.
QString lastLaunchUnreadableMessage(const IoResult& result);
QString lastLaunchNotWrittenMessage(const IoResult& result);
// The record could not be written at a launch of another game than it names:
// nothing was started.
QString lastLaunchNotWrittenAtLaunchMessage(const IoResult& result);

// The first start's backup of vx.ini could not be made.
QString backupNotMadeMessage(const IoResult& result);
// The stored emulator's folder no longer exists.
QString emulatorFolderGoneMessage(const QString& folder);

// vx.ini could not be written at GO!, with the reason and, for a damaged file,
// the backup to restore it from.
QString configNotWrittenMessage(const QString& configPath, const IoResult& result);

// The emulator folder's lock could not be had (core/folder_lock.h): who holds
// it, or why it failed; at GO! nothing was started, at a selection the
// profile was not read.
QString lockNotHeldAtLaunchMessage(const FolderLock& lock);
// A selection refused for want of the lock: entry was not opened, and the
// game held (none: the shared settings) stays selected.
QString lockNotHeldAtSelectionMessage(const FolderLock& lock, const QByteArray& entry,
                                      const QByteArray& held);
QString lockNotHeldAtFolderChangeMessage(const FolderLock& lock);

// A game's profile cannot be read or written, with the reason.
QString profileUnreadableMessage(const QByteArray& profilePath, const IoResult& result);
QString profileNotWrittenMessage(const QByteArray& profilePath, const IoResult& result);

// GO! refused: no ROM picked, or no emulator or vx.ini.
QString noRomSelectedMessage();
QString notReadyMessage();

// A name given to --launch that is no ROM image of romDir (entries empty;
// closest: the names nearest to it) or names more than one (the entries it
// names).
// listingError: why the folder cannot be listed, where it cannot.
QString romNotFoundMessage(const QString& romDir, const QByteArray& name,
                           const QList<QByteArray>& entries, const QList<QByteArray>& closest,
                           const QString& listingError = QString());

// GO! found the picked ROM image gone from the ROM directory.
QString romGoneMessage(const QByteArray& entry, const QString& romDir);

// A ROM name the system's code page cannot spell, handed as it is to an
// emulator that may read its command line in that code page.
QString romNameNotSpeltMessage(const QByteArray& entry);

// GO! could not check the picked ROM image: its folder did not answer.
QString folderNotAnsweringMessage(const QString& folder);

// The status line: the ROM directory could not be listed, and why; a game
// was started.
QString romFolderNotListedMessage(const QString& romDir, const QString& reason);
QString gameStartedMessage(const QByteArray& entry);
// How often and how long a game was played, and when last, the date in the
// system's short format: "Played 12 times, 5 h 20 min, last on 03/01/2027".
// Empty for a game never played.
QString playedMessage(int runs, qint64 totalMs, qint64 lastStartedMs);

// vx.ini or the selected game's profile changed on disk and could not be
// read then (the window tells it in its status line).
QString changedFileUnreadableMessage(const QByteArray& path, const IoResult& result);

// The emulator could not be started: none chosen, or the program and why.
QString noEmulatorChosenMessage();
QString cannotStartMessage(const QString& program, const QString& reason);
// Why program did not start (startEmulatorProcess): none chosen, or the reason.
QString startFailedMessage(const QString& program, const IoResult& start);

// A game's settings history (settings_history.h) could not be kept: the
// profile's path and why. GO! goes on.
QString historyNotKeptMessage(const QByteArray& profilePath, const IoResult& result);
// One key's change in words, values without their line ends: "Width 640 → 800".
QString settingChangeWords(int key, const QByteArray& from, const QByteArray& to);
QString historyUnreadableMessage(const QByteArray& profilePath, const IoResult& result);

// The launcher's window module (app/window_module.h) could not be loaded
// from path: the window cannot open; --launch needs none of it.
QString windowModuleNotLoadedMessage(const QString& path, const QString& reason);

// What the program waiting for the emulator could not keep of a run (told on
// the launcher's standard error).
QString runOutputNotKeptMessage(const QByteArray& path, const IoResult& result);
QString playRunNotRecordedMessage(const QByteArray& path, const IoResult& result);
// A run that ended at once, failed or was killed (runEndedBadly,
// play_history.h): how, the last lines it wrote, and the file with the rest.
QString emulatorEndedMessage(const PlayRun& run, const QStringList& lastLines,
                             const QByteArray& outputPath);

// Why the emulator cannot be started, before any start is tried.
QString noEmulatorChosenText();
QString emulatorIsFolderText();
QString emulatorMissingText();
// Why a start failed (Unix): the folder not entered, the file not
// executable, and a Windows build's start through wine.
QString folderNotEnteredText(const QString& folder, const QString& reason);
QString notExecutableText();
QString noWineText();
QString wineFailedTooText();
// Why a start was refused or failed (Windows): a batch file's name that cmd
// would read as a command (its % signs, or a line break), a shortcut without
// its program, a working folder longer than Windows allows.
QString batchRefusalText(const QString& name, bool percentSigns);
QString shortcutNamesNoProgramText();
QString shortcutProgramMissingText(const QString& target);
QString workingFolderTooLongText(int most);

// A file far larger than any the launcher writes, not read.
QString launchRecordTooLongText();
QString playHistoryTooLargeText();
QString settingsHistoryTooLongText();
QString favouritesTooLargeText();

// The location store's words: a settings file on Linux and macOS, the
// registry on Windows, and the captions of their boxes.
QString settingsFileUnreadableText(const QString& file);
QString settingsFileNotSavedText(const QString& file, const QString& reason);
QString registryUnreadableText();
QString registryNotSavedText(const QString& reason);
QString errorCaptionText();
QString noticeCaptionText();
