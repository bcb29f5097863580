// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/messages.h"

#include "core/file_name.h"
#include "core/folder_lock.h"
#include "services/last_launch.h"
#include "services/settings_history.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QStringList>

namespace {

// Turns a path kept as bytes into text for the user. Only the separators change, and only where
// the platform has its own: on Windows "VELKcfg/last-launch" is shown as "VELKcfg\last-launch".
// Bare ROM names need only fileNameText, as they hold no separator.
QString shownPath(const QByteArray& path) {
    return QDir::toNativeSeparators(fileNameText(path));
}

// A file left alone because the user write-protected it: no failure, a choice.
QString writeProtectedText(const QString& shown) {
    // shown must already be in display form. The text says nothing of a launch, so
    // configNotWrittenMessage can add that sentence while profileNotWrittenMessage returns it as
    // it is.
    return QCoreApplication::translate("Messages", "'%1' is write-protected; it was not changed.")
        .arg(shown);
}

// The common first sentence of the three lockNotHeld messages, each of which adds what was not
// done because of it. A lock that failed for another reason than being held gives the system's
// reason; a busy one names its holder and the time waited.
QString lockNotHeldText(const FolderLock& lock) {
    if (!lock.busy())
        return QCoreApplication::translate("Messages", "Cannot lock the settings in '%1': %2.")
            .arg(lock.folder(), lock.result().reason());
    // The holder is named as closely as the lock knows it: name and process number, the number
    // alone, or just "another program" when there is no number. A name without a number is not
    // used.
    QString holder = QCoreApplication::translate("Messages", "another program");
    if (lock.holderPid() > 0 && !lock.holderName().isEmpty())
        holder = QCoreApplication::translate("Messages", "%1 (process %2)")
                     .arg(lock.holderName())
                     .arg(lock.holderPid());
    else if (lock.holderPid() > 0)
        holder = QCoreApplication::translate("Messages", "process %1").arg(lock.holderPid());
    // Rounded up to whole seconds, so that a short wait does not read as none: 200 ms gives 1,
    // 1000 ms gives 1 and 1500 ms gives 2. A wait of 0 ms stays 0 and takes the plural text.
    const int seconds = (lock.waitMs() + 999) / 1000;
    // Two English texts, so that English reads as it always has; each
    // translation gives every plural form of both.
    const QString text =
        seconds == 1 ? QCoreApplication::translate(
                           "Messages", "The settings in '%1' are in use by %2; waited %n second.",
                           nullptr, seconds)
                     : QCoreApplication::translate(
                           "Messages", "The settings in '%1' are in use by %2; waited %n seconds.",
                           nullptr, seconds);
    // translate has put the number in for %n by now, and both values go in with one arg call, so a
    // folder name that itself holds "%n" or "%2" is shown unchanged.
    return text.arg(lock.folder(), holder);
}

} // namespace

// The added sentence starts with a blank that parts it from the one before. A translation has to
// keep that blank, here and in the other texts that are joined on.
QString lockNotHeldAtLaunchMessage(const FolderLock& lock) {
    return lockNotHeldText(lock) +
           QCoreApplication::translate("Messages", " The emulator was not started.");
}

// entry is the game that was picked, held the one whose settings the window still shows. An empty
// held means that no game's settings are shown, so the message speaks of the shared ones instead
// of quoting an empty name.
QString lockNotHeldAtSelectionMessage(const FolderLock& lock, const QByteArray& entry,
                                      const QByteArray& held) {
    // Ends in "; " because either return below completes the sentence, as in " 'a.jag' was not
    // opened; the settings shown stay those of 'b.jag'."
    const QString notOpened =
        QCoreApplication::translate("Messages", " '%1' was not opened; ").arg(fileNameText(entry));
    if (held.isEmpty())
        return lockNotHeldText(lock) + notOpened +
               QCoreApplication::translate("Messages", "the settings shown stay the shared ones.");
    return lockNotHeldText(lock) + notOpened +
           QCoreApplication::translate("Messages", "the settings shown stay those of '%1'.")
               .arg(fileNameText(held));
}

QString lockNotHeldAtFolderChangeMessage(const FolderLock& lock) {
    return lockNotHeldText(lock) +
           QCoreApplication::translate("Messages", " The ROM directory was not changed.");
}

// No images, or a count below zero, gives an empty text rather than "Found 0 ROMS". The count is
// handed to translate, which fills in %n and lets a translation choose its plural form.
QString romScanStatus(int count) {
    return count > 0 ? QCoreApplication::translate("Messages", "Found %n ROMS", nullptr, count)
                     : QString();
}

// An empty folder leaves the "in '%1'" part out. The reason is then %1 in the short text but %2 in
// the long one, so the two patterns cannot be swapped.
QString configUnreadableMessage(const IoResult& result, const QString& folder) {
    if (folder.isEmpty())
        return QCoreApplication::translate("Messages", "Can't open 'vx.ini'... (%1)")
            .arg(result.reason());
    return QCoreApplication::translate("Messages", "Can't open 'vx.ini' in '%1'... (%2)")
        .arg(QDir::toNativeSeparators(folder), result.reason());
}

QString configNotRereadMessage(const IoResult& result) {
    return QCoreApplication::translate(
               "Messages", "Cannot read 'vx.ini': %1. What changed in it since it was last read "
                           "is not taken in.")
        .arg(result.reason());
}

// Names the file by its whole path and says that nothing was started, where configNotRereadMessage
// speaks only of changes not taken in.
QString configNotRereadAtLaunchMessage(const QString& configPath, const IoResult& result) {
    return QCoreApplication::translate(
               "Messages", "Cannot read '%1': %2. It was not written over; the emulator was not "
                           "started.")
        .arg(QDir::toNativeSeparators(configPath), result.reason());
}

// Without the record nobody can tell which game a change in vx.ini belongs to, so the message says
// that such changes are left out, not merely that a file could not be read.
QString lastLaunchUnreadableMessage(const IoResult& result) {
    return QCoreApplication::translate(
               "Messages", "Cannot read '%1': %2. What changed in 'vx.ini' since the last launch "
                           "is not taken in.")
        .arg(shownPath(lastLaunchPath()), result.reason());
}

QString lastLaunchNotWrittenMessage(const IoResult& result) {
    return QCoreApplication::translate("Messages", "Cannot write '%1': %2.")
        .arg(shownPath(lastLaunchPath()), result.reason());
}

// One whole text rather than lastLaunchNotWrittenMessage with a sentence added, so it is
// translated as a unit of its own; a change of wording in one has to be made in the other too.
QString lastLaunchNotWrittenAtLaunchMessage(const IoResult& result) {
    return QCoreApplication::translate("Messages",
                                       "Cannot write '%1': %2. The emulator was not started.")
        .arg(shownPath(lastLaunchPath()), result.reason());
}

// romDir is put in as it comes, with no change of separators, so the caller passes it in display
// form. The same holds for romFolderNotListedMessage and romNotFoundMessage.
QString romGoneMessage(const QByteArray& entry, const QString& romDir) {
    return QCoreApplication::translate("Messages", "'%1' is no longer in '%2'.")
        .arg(fileNameText(entry), romDir);
}

QString romNameNotSpeltMessage(const QByteArray& entry) {
    return QCoreApplication::translate(
               "Messages", "The system's code page cannot spell '%1', and its volume keeps no "
                           "short name for it: an emulator built for that code page cannot open "
                           "it (a Unicode one can, so it was started all the same).")
        .arg(fileNameText(entry));
}

QString folderNotAnsweringMessage(const QString& folder) {
    return QCoreApplication::translate("Messages", "'%1' does not answer").arg(folder);
}

QString romFolderNotListedMessage(const QString& romDir, const QString& reason) {
    return QCoreApplication::translate("Messages", "Cannot list '%1': %2").arg(romDir, reason);
}

// Builds a line such as "Played 3 times, 1 h 30 min, last on" and a date. A game with no runs
// gives an empty text, before lastStartedMs, which would then mean nothing, is made into a date.
QString playedMessage(int runs, qint64 totalMs, qint64 lastStartedMs) {
    if (runs <= 0)
        return QString();
    // Whole minutes, the rest dropped: 5430000 ms is 90 minutes, shown as "1 h 30 min", and 119999
    // ms is "1 min". Only a total below one minute is shown in seconds, so 59999 ms reads "59 s".
    const qint64 minutes = totalMs / 60000;
    QString time;
    if (minutes >= 60)
        time = QCoreApplication::translate("Messages", "%1 h %2 min")
                   .arg(minutes / 60)
                   .arg(minutes % 60);
    else if (minutes > 0)
        time = QCoreApplication::translate("Messages", "%1 min").arg(minutes);
    else
        time = QCoreApplication::translate("Messages", "%1 s").arg(totalMs / 1000);
    // The start is taken as local time, so the day is the one the user saw on the clock. The date
    // follows the system's locale, whatever language the texts around it are in.
    const QString when = QLocale::system().toString(
        QDateTime::fromMSecsSinceEpoch(lastStartedMs).date(), QLocale::ShortFormat);
    const QString count =
        runs == 1 ? QCoreApplication::translate("Messages", "Played once")
                  : QCoreApplication::translate("Messages", "Played %n times", nullptr, runs);
    // The order of the three parts lies in the translatable pattern, so a language may arrange
    // them differently.
    return QCoreApplication::translate("Messages", "%1, %2, last on %3").arg(count, time, when);
}

QString gameStartedMessage(const QByteArray& entry) {
    return QCoreApplication::translate("Messages", "Started '%1'").arg(fileNameText(entry));
}

QString changedFileUnreadableMessage(const QByteArray& path, const IoResult& result) {
    return QCoreApplication::translate("Messages", "'%1' changed and cannot be read now: %2.")
        .arg(shownPath(path), result.reason());
}

QString backupNotMadeMessage(const IoResult& result) {
    return QCoreApplication::translate("Messages", "Cannot copy 'vx.ini' to 'vx.ini.BAK': %1.")
        .arg(result.reason());
}

QString emulatorFolderGoneMessage(const QString& folder) {
    return QCoreApplication::translate(
               "Messages", "The emulator velk remembers is gone: its folder '%1' no longer exists.")
        .arg(QDir::toNativeSeparators(folder));
}

// Each way through ends by saying that the emulator was not started, so this message only suits a
// write that stopped a launch.
QString configNotWrittenMessage(const QString& configPath, const IoResult& result) {
    const QString shown = QDir::toNativeSeparators(configPath);
    // Checked before anything else: a write-protected file gets its own wording, with neither the
    // system's reason nor the advice about damage.
    if (result.isWriteProtected())
        return writeProtectedText(shown) +
               QCoreApplication::translate("Messages", " The emulator was not started.");
    QString text = QCoreApplication::translate("Messages", "Cannot write '%1': %2.")
                       .arg(shown, result.reason());
    // The first start's backup is what a damaged file can be had back from.
    if (result.damaged())
        text += QCoreApplication::translate("Messages",
                                            " The file may be damaged: restore it from '%1.BAK'.")
                    .arg(shown);
    return text + QCoreApplication::translate("Messages", " The emulator was not started.");
}

QString profileUnreadableMessage(const QByteArray& profilePath, const IoResult& result) {
    return QCoreApplication::translate(
               "Messages", "Cannot read '%1': %2. It is kept as it is; the settings already "
                           "held stay in use.")
        .arg(shownPath(profilePath), result.reason());
}

// Unlike configNotWrittenMessage this says nothing of the launch, and for a damaged file it names
// no backup to restore from.
QString profileNotWrittenMessage(const QByteArray& profilePath, const IoResult& result) {
    if (result.isWriteProtected())
        return writeProtectedText(shownPath(profilePath));
    QString text = QCoreApplication::translate("Messages", "Cannot write '%1': %2.")
                       .arg(shownPath(profilePath), result.reason());
    if (result.damaged())
        text += QCoreApplication::translate("Messages", " The file may be damaged.");
    return text;
}

QString noRomSelectedMessage() {
    return QCoreApplication::translate("Messages", "Must select rom image");
}

QString notReadyMessage() {
    return QCoreApplication::translate(
        "Messages", "You must select emulator executable file and a rom image first");
}

// Covers two cases. With entries, the name fits several images and they are listed: "'game' names
// 'game.jag' and 'game.zip' in ...". Without entries nothing fits, and the text gives the listing
// error and the closest names where there are any. findRomEntry calls this only when the number of
// matches is not exactly one.
QString romNotFoundMessage(const QString& romDir, const QByteArray& name,
                           const QList<QByteArray>& entries, const QList<QByteArray>& closest,
                           const QString& listingError) {
    // names must not be empty, since takeLast needs an element; both uses below check that first.
    // One name gives 'a', two give 'a' and 'b', three give 'a', 'b' and 'c'.
    const auto quotedList = [](const QList<QByteArray>& names) {
        QStringList quoted;
        for (const QByteArray& entry : names)
            quoted << QLatin1Char('\'') + fileNameText(entry) + QLatin1Char('\'');
        // Taken off the list first, so that the commas join only the names before it and " and "
        // stands before the last.
        const QString last = quoted.takeLast();
        return quoted.isEmpty() ? last
                                : quoted.join(QStringLiteral(", ")) +
                                      QCoreApplication::translate("Messages", " and ") + last;
    };
    // An ambiguous name returns here, so closest and listingError are not looked at when entries
    // holds something.
    if (!entries.isEmpty())
        return QCoreApplication::translate("Messages",
                                           "'%1' names %2 in '%3': give the whole file name.")
            .arg(fileNameText(name), quotedList(entries), romDir);
    // Has no full stop yet: the next piece brings either the stop alone or a colon with the reason
    // and the stop.
    QString text = QCoreApplication::translate("Messages", "No ROM image '%1' in '%2'")
                       .arg(fileNameText(name), romDir);
    // A folder that cannot be listed says why: no name was found for that.
    text += listingError.isEmpty()
                ? QStringLiteral(".")
                : QCoreApplication::translate("Messages", ": it cannot be listed (%1).")
                      .arg(listingError);
    if (!closest.isEmpty())
        text += QCoreApplication::translate("Messages", " The closest names: %1.")
                    .arg(quotedList(closest));
    return text;
}

QString noEmulatorChosenMessage() {
    return QCoreApplication::translate("Messages", "No emulator executable has been chosen.");
}

QString cannotStartMessage(const QString& program, const QString& reason) {
    return QCoreApplication::translate("Messages", "Cannot start '%1': %2.")
        .arg(QDir::toNativeSeparators(program), reason);
}

// An empty program means that none was chosen. That is checked first because start's reason would
// then be shown with an empty name in the quotes.
QString startFailedMessage(const QString& program, const IoResult& start) {
    return program.isEmpty() ? noEmulatorChosenMessage()
                             : cannotStartMessage(program, start.reason());
}

// Takes the profile's path and works out the history's from it, so the file named is the history.
// Passing the history's own path would name the wrong file; historyUnreadableMessage works the
// same way.
QString historyNotKeptMessage(const QByteArray& profilePath, const IoResult& result) {
    return QCoreApplication::translate("Messages", "Cannot keep the earlier settings in '%1': %2.")
        .arg(shownPath(historyPathForProfile(profilePath)), result.reason());
}

// key is an index into names, so the table has to stand in the order of the settings keys, and a
// key added or moved there needs the same change here. The compiler refuses too many names but not
// too few: those missing would be null pointers.
QString settingChangeWords(int key, const QByteArray& from, const QByteArray& to) {
    // The names the window's controls give these settings.
    static const char* const names[kSettingsKeyCount] = {
        QT_TRANSLATE_NOOP("Messages", "ROM directory"),
        QT_TRANSLATE_NOOP("Messages", "Eprom directory"),
        QT_TRANSLATE_NOOP("Messages", "Bootrom"),
        QT_TRANSLATE_NOOP("Messages", "Sound"),
        QT_TRANSLATE_NOOP("Messages", "Sound timers"),
        QT_TRANSLATE_NOOP("Messages", "Sound output"),
        QT_TRANSLATE_NOOP("Messages", "Frame limit"),
        QT_TRANSLATE_NOOP("Messages", "Fullscreen"),
        QT_TRANSLATE_NOOP("Messages", "Width"),
        QT_TRANSLATE_NOOP("Messages", "Height"),
        QT_TRANSLATE_NOOP("Messages", "Show FPS"),
        QT_TRANSLATE_NOOP("Messages", "Boot from bootrom"),
        QT_TRANSLATE_NOOP("Messages", "Sound frequency"),
        QT_TRANSLATE_NOOP("Messages", "Sound buffer size"),
        QT_TRANSLATE_NOOP("Messages", "Sound latency"),
        QT_TRANSLATE_NOOP("Messages", "Pad left"),
        QT_TRANSLATE_NOOP("Messages", "Pad right"),
        QT_TRANSLATE_NOOP("Messages", "Pad up"),
        QT_TRANSLATE_NOOP("Messages", "Pad down"),
        QT_TRANSLATE_NOOP("Messages", "Pad A"),
        QT_TRANSLATE_NOOP("Messages", "Pad B"),
        QT_TRANSLATE_NOOP("Messages", "Pad C"),
        QT_TRANSLATE_NOOP("Messages", "Pad pause"),
        QT_TRANSLATE_NOOP("Messages", "Pad option"),
        QT_TRANSLATE_NOOP("Messages", "Pad 0"),
        QT_TRANSLATE_NOOP("Messages", "Pad 1"),
        QT_TRANSLATE_NOOP("Messages", "Pad 2"),
        QT_TRANSLATE_NOOP("Messages", "Pad 3"),
        QT_TRANSLATE_NOOP("Messages", "Pad 4"),
        QT_TRANSLATE_NOOP("Messages", "Pad 5"),
        QT_TRANSLATE_NOOP("Messages", "Pad 6"),
        QT_TRANSLATE_NOOP("Messages", "Pad 7"),
        QT_TRANSLATE_NOOP("Messages", "Pad 8"),
        QT_TRANSLATE_NOOP("Messages", "Pad 9"),
        QT_TRANSLATE_NOOP("Messages", "Pad *"),
        QT_TRANSLATE_NOOP("Messages", "Pad #"),
    };
    // An empty value is shown as "(none)", so that neither side of the arrow is left blank. Values
    // are read as UTF-8, not through fileNameText as paths are.
    const auto shown = [](const QByteArray& value) {
        return value.isEmpty() ? QCoreApplication::translate("Messages", "(none)")
                               : QString::fromUtf8(value);
    };
    // The range check keeps a key outside the table from reading past it; the change is then shown
    // without a name. The table holds the English texts merely marked for translation, so the
    // lookup happens here, in the language in use at the time of the call.
    const QString name = key >= 0 && key < kSettingsKeyCount
                             ? QCoreApplication::translate("Messages", names[key])
                             : QString();
    // Reads like "Width 640 → 800". All three go in with one arg call, so a value that holds "%3"
    // is not filled in again.
    return QStringLiteral("%1 %2 \u2192 %3").arg(name, shown(from), shown(to));
}

QString historyUnreadableMessage(const QByteArray& profilePath, const IoResult& result) {
    return QCoreApplication::translate("Messages", "Cannot read the earlier settings in '%1': %2.")
        .arg(shownPath(historyPathForProfile(profilePath)), result.reason());
}

QString windowModuleNotLoadedMessage(const QString& path, const QString& reason) {
    return QCoreApplication::translate(
               "Messages", "velk: the window cannot open: its library '%1' cannot be loaded (%2). "
                           "Install velk again; 'velk --launch NAME' starts a game without it.")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString runOutputNotKeptMessage(const QByteArray& path, const IoResult& result) {
    return QCoreApplication::translate("Messages",
                                       "The emulator's output could not be kept in '%1': %2.")
        .arg(QDir::toNativeSeparators(fileNameText(path)), result.reason());
}

QString playRunNotRecordedMessage(const QByteArray& path, const IoResult& result) {
    return QCoreApplication::translate("Messages", "The game's run could not be added to '%1': %2.")
        .arg(QDir::toNativeSeparators(fileNameText(path)), result.reason());
}

// Puts together how the run ended, how long it took, what it last wrote and where the output is:
// "The emulator was ended by signal 11 after 2 s. It wrote: a / b (all of it in '...')".
QString emulatorEndedMessage(const PlayRun& run, const QStringList& lastLines,
                             const QByteArray& outputPath) {
    QString how;
    // The signal is asked about first because code is then the signal's number, which must not be
    // shown as an exit status. A status of 0 is not mentioned.
    if (run.end.signalled)
        how = QCoreApplication::translate("Messages", "was ended by signal %1").arg(run.end.code);
    else if (run.end.code != 0)
        how = QCoreApplication::translate("Messages", "ended with status %1").arg(run.end.code);
    else
        how = QCoreApplication::translate("Messages", "ended");
    // Whole seconds, rounded down: 2500 ms reads "after 2 s", and 999 ms gives 0 and so "at once".
    const qint64 seconds = run.durationMs() / 1000;
    QString text =
        seconds < 1 ? QCoreApplication::translate("Messages", "The emulator %1 at once.").arg(how)
                    : QCoreApplication::translate("Messages", "The emulator %1 after %2 s.")
                          .arg(how)
                          .arg(seconds);
    // The lines are joined with " / " to keep the message on one line. They are added by + and not
    // by arg, so percent signs in the emulator's output stay as they were written.
    if (!lastLines.isEmpty())
        text += QCoreApplication::translate("Messages", " It wrote: ") +
                lastLines.join(QStringLiteral(" / "));
    // Added even when no last lines are given. The arg call applies to this piece alone, not to
    // the text gathered so far, which may hold "%1" from the emulator's output.
    text += QCoreApplication::translate("Messages", " (all of it in '%1')")
                .arg(QDir::toNativeSeparators(fileNameText(outputPath)));
    return text;
}

// A fragment in lower case without a full stop, fit to stand as the reason in "Cannot start '%1':
// %2."; noEmulatorChosenMessage is the same thing as a full sentence.
QString noEmulatorChosenText() {
    return QCoreApplication::translate("Messages", "no emulator executable has been chosen");
}

QString emulatorIsFolderText() {
    return QCoreApplication::translate("Messages", "it is a directory");
}

QString emulatorMissingText() {
    return QCoreApplication::translate("Messages", "the file does not exist");
}

QString folderNotEnteredText(const QString& folder, const QString& reason) {
    return QCoreApplication::translate("Messages", "cannot enter the folder '%1': %2")
        .arg(folder, reason);
}

QString notExecutableText() {
    return QCoreApplication::translate("Messages", "the file is not executable");
}

// Starts with a comma because it continues a reason already given, such as notExecutableText's,
// and cannot stand alone.
QString noWineText() {
    return QCoreApplication::translate("Messages", ", and no 'wine' was found to run it");
}

// Continues an earlier reason as noWineText does, but ends in a colon and a blank: the caller has
// to add the second reason after it.
QString wineFailedTooText() {
    return QCoreApplication::translate("Messages", ", and 'wine' failed too: ");
}

// percentSigns chooses which of two causes is named, so false means a line break. Both values go
// in with one arg call, which matters here since name may well hold percent signs: "50%1.jag" is
// shown as it is.
QString batchRefusalText(const QString& name, bool percentSigns) {
    return QCoreApplication::translate(
               "Messages", "cmd, which runs a batch file, would read the %1 of '%2' as part of a "
                           "command; choose the emulator's program (vx.exe) to start this game")
        .arg(percentSigns ? QCoreApplication::translate("Messages", "% signs")
                          : QCoreApplication::translate("Messages", "line break"),
             name);
}

QString shortcutNamesNoProgramText() {
    return QCoreApplication::translate("Messages", "the shortcut names no program");
}

QString shortcutProgramMissingText(const QString& target) {
    return QCoreApplication::translate("Messages",
                                       "the program the shortcut names, '%1', does not exist")
        .arg(target);
}

QString workingFolderTooLongText(int most) {
    return QCoreApplication::translate("Messages", "its folder's path is longer than the %1 "
                                                   "characters Windows allows a working folder")
        .arg(most);
}

// This and the three texts after it begin with "it", so they only make sense as a reason behind a
// message that has named the file, as in "Cannot read '%1': %2".
QString launchRecordTooLongText() {
    return QCoreApplication::translate("Messages", "it is too long to be a launch record");
}

QString playHistoryTooLargeText() {
    return QCoreApplication::translate("Messages", "it is too large to be a play history");
}

QString settingsHistoryTooLongText() {
    return QCoreApplication::translate("Messages", "it is too long to be a settings history");
}

QString favouritesTooLargeText() {
    return QCoreApplication::translate("Messages", "it is too large to be a list of favourites");
}

// file comes in display form: the Unix location store changes the separators before it calls this
// and settingsFileNotSavedText.
QString settingsFileUnreadableText(const QString& file) {
    return QCoreApplication::translate(
               "Messages", "Unable to get settings file %1. Please select vx.exe manually")
        .arg(file);
}

QString settingsFileNotSavedText(const QString& file, const QString& reason) {
    return QCoreApplication::translate("Messages", "Unable to save settings file '%1' (%2)")
        .arg(file, reason);
}

// Takes no reason, as the registry lookup in readEmulatorLocation reports only whether a key or a
// value was there. Saving does keep the system's error, which registryNotSavedText shows.
QString registryUnreadableText() {
    return QCoreApplication::translate(
        "Messages",
        "Unable to get registry key software/VELK/exepath. Please select vx.exe manually");
}

QString registryNotSavedText(const QString& reason) {
    return QCoreApplication::translate("Messages",
                                       "Unable to save registry key 'software/VELK/exe_path' (%1)")
        .arg(reason);
}

// The caption for a location store that is there but cannot be read, and on Windows for each
// start-up that finds no location.
QString errorCaptionText() {
    return QCoreApplication::translate("Messages", "Error");
}

// The milder caption, which the Unix store uses when its file does not exist: a first start is no
// error.
QString noticeCaptionText() {
    return QCoreApplication::translate("Messages", "NOTICE");
}
