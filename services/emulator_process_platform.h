// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/emulator_process.h"

#include <QList>

// The platform part of startEmulatorProcess (emulator_process_unix.cpp,
// emulator_process_win.cpp), not for callers: it starts from the argument
// list once the checks common to every platform are done.
IoResult startCheckedProgram(const FilePath& program, const QByteArray& romName,
                             const QByteArray& switches, const FilePath& workingDirectory);

// The waiter's word on the emulator's start (waiter/waiter_word.h), read.
struct WaiterWord {
    enum Kind { Silent, Started, Failed, Refused } kind = Silent;
    qint64 startedMs = 0;
    long long error = 0; // Failed: the system's error of the waiter's own call
    struct Attempt {
        int step;
        long long error;
    };
    QList<Attempt> attempts; // Refused: each attempt's failure, in turn
};
WaiterWord readWaiterWord(const QByteArray& word);
// Why nothing started when the waiter gave no word.
IoResult waiterSaidNothing();

// Starts waiter with fixed (the recorder, the settings folder, the game and
// the working folder) and the platform's way to start program, and waits for
// its word on the emulator's start: started (startedMs set), failed or
// refused (with the reason), or a waiter that gave no word (spoke false) and
// started nothing, when the emulator is started directly instead.
IoResult startThroughWaiter(const QByteArray& waiter, const QList<QByteArray>& fixed,
                            const QByteArray& program, const QByteArray& romName,
                            const QByteArray& switches, const QByteArray& dir, qint64& startedMs,
                            bool& spoke);
