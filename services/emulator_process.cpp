// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/emulator_process_platform.h"
#include "services/messages.h"

#include "core/file_name.h"
#include "core/folder_path.h"
#include "core/product_names.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The reason a program cannot be started at all, or "" when it might be:
// no program, no such file, or a directory.
QString programProblem(const QByteArray& program) {
    if (program.isEmpty())
        return noEmulatorChosenText();
    const QString shown = fileNameText(program);
    if (isFolderAt(program))
        return emulatorIsFolderText();
    // A Windows shortcut whose program is gone is there itself: its start says what is missing.
    if (!isFileAt(program) && !QFileInfo(shown).exists() && !QFileInfo(shown).isShortcut())
        return emulatorMissingText();
    return QString();
}

struct Waiter {
    QByteArray program;
    QByteArray recorder;
};

Waiter& waiter() {
    static Waiter named;
    return named;
}

} // namespace

void setEmulatorWaiter(const FilePath& program, const FilePath& recorder) {
    waiter() = {program.bytes(), recorder.bytes()};
}

IoResult startEmulatorProcess(const FilePath& program, const QByteArray& romName,
                              const QByteArray& switches, const FilePath& workingDirectory,
                              const QByteArray& game, qint64* startedMs) {
    if (startedMs)
        *startedMs = 0;
    if (const QString problem = programProblem(program.bytes()); !problem.isEmpty())
        return IoResult::failure(problem);
    // Absolute, so that a bare name is not looked up on PATH instead.
    const QByteArray absolute = absolutePathBytes(program.bytes());
    const QByteArray given = workingDirectory.bytes();
    const QByteArray dir = given.isEmpty() ? currentFolderBytes() : absolutePathBytes(given);
    if (!game.isEmpty() && !waiter().program.isEmpty()) {
        qint64 started = 0;
        bool spoke = false;
        const IoResult result = startThroughWaiter(
            waiter().program, {waiter().recorder, absolutePathBytes(VELK_SETTINGS_DIR), game, dir},
            absolute, romName, switches, dir, started, spoke);
        // A waiter that gave no word started nothing (one missing, or
        // replaced by one that knows other words): the game still starts.
        if (spoke) {
            if (startedMs)
                *startedMs = started;
            return result;
        }
    }
    return startCheckedProgram(absolute, romName, switches, dir);
}

WaiterWord readWaiterWord(const QByteArray& line) {
    WaiterWord word;
    const QList<QByteArray> parts = line.trimmed().split(' ');
    const QByteArray kind = parts.value(0) + ' ';
    bool ok = false;
    if (kind == VELK_WAITER_STARTED) {
        word.startedMs = parts.value(1).toLongLong(&ok);
        word.kind = ok ? WaiterWord::Started : WaiterWord::Silent;
    } else if (kind == VELK_WAITER_FAILED) {
        word.error = parts.value(1).toLongLong(&ok);
        word.kind = ok ? WaiterWord::Failed : WaiterWord::Silent;
    } else if (kind == VELK_WAITER_REFUSED) {
        word.kind = WaiterWord::Refused;
        for (qsizetype i = 1; i + 1 < parts.size(); i += 2)
            word.attempts.append({parts.at(i).toInt(), parts.at(i + 1).toLongLong()});
    }
    return word;
}

IoResult waiterSaidNothing() {
    return IoResult::failure(QCoreApplication::translate(
        "Messages", "the program that waits for the emulator said nothing"));
}
