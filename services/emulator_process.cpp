// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/emulator_process_platform.h"

#include "core/file_name.h"
#include "core/folder_path.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The reason a program cannot be started at all, or "" when it might be:
// no program, no such file, or a directory.
QString programProblem(const QByteArray& program) {
    if (program.isEmpty())
        return QStringLiteral("no emulator executable has been chosen");
    const QString shown = fileNameText(program);
    if (isFolderAt(program))
        return QStringLiteral("it is a directory");
    // A Windows shortcut whose program is gone is there itself: its start says what is missing.
    if (!isFileAt(program) && !QFileInfo(shown).exists() && !QFileInfo(shown).isShortcut())
        return QStringLiteral("the file does not exist");
    return QString();
}

} // namespace

IoResult startEmulatorProcess(const FilePath& program, const QByteArray& romName,
                              const QByteArray& switches, const FilePath& workingDirectory) {
    if (const QString problem = programProblem(program.bytes()); !problem.isEmpty())
        return IoResult::failure(problem);
    // Absolute, so that a bare name is not looked up on PATH instead.
    const QByteArray absolute = absolutePathBytes(program.bytes());
    const QByteArray dir = workingDirectory.bytes();
    return startCheckedProgram(absolute, romName, switches,
                               dir.isEmpty() ? currentFolderBytes() : absolutePathBytes(dir));
}
