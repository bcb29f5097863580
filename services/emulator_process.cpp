// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/emulator_process_platform.h"

#include "core/file_name.h"
#include "core/folder_path.h"
#include "core/product_names.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

// The reason a program cannot be started at all, or "" when it might be:
// no program, no such file, or a directory.
QString programProblem(const QByteArray& program) {
    if (program.isEmpty())
        return QCoreApplication::translate("Messages", "no emulator executable has been chosen");
    const QString shown = fileNameText(program);
    if (isFolderAt(program))
        return QCoreApplication::translate("Messages", "it is a directory");
    // A Windows shortcut whose program is gone is there itself: its start says what is missing.
    if (!isFileAt(program) && !QFileInfo(shown).exists() && !QFileInfo(shown).isShortcut())
        return QCoreApplication::translate("Messages", "the file does not exist");
    return QString();
}

QByteArray& waiterProgram() {
    static QByteArray program;
    return program;
}

} // namespace

void setEmulatorWaiter(const FilePath& program) {
    waiterProgram() = program.bytes();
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
    if (!game.isEmpty() && !waiterProgram().isEmpty()) {
        qint64 started = 0;
        bool spoke = false;
        const IoResult result = startThroughWaiter(
            waiterProgram(),
            {absolutePathBytes(VELK_SETTINGS_DIR), game, dir, absolute, romName, switches}, started,
            spoke);
        // A waiter that gave no word started nothing (a launcher replaced
        // by an older one that knows no waiting): the game still starts.
        if (spoke) {
            if (startedMs)
                *startedMs = started;
            return result;
        }
    }
    return startCheckedProgram(absolute, romName, switches, dir);
}

QByteArray waiterStartedWord(qint64 startedMs) {
    return "started " + QByteArray::number(startedMs) + '\n';
}

QByteArray waiterFailedWord(const IoResult& failure) {
    return "failed " + failure.reason().toUtf8();
}

IoResult waiterWord(const QByteArray& word, qint64& startedMs, bool& spoke) {
    spoke = true;
    if (word.startsWith("started ")) {
        startedMs = word.mid(8).trimmed().toLongLong();
        return {};
    }
    if (word.startsWith("failed "))
        return IoResult::failure(QString::fromUtf8(word.mid(7)));
    spoke = false;
    return IoResult::failure(QCoreApplication::translate(
        "Messages", "the program that waits for the emulator said nothing"));
}

qint64 wallClockMs() {
    return QDateTime::currentMSecsSinceEpoch();
}
