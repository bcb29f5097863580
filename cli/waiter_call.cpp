// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/waiter_call.h"

#include "cli/command_line_args.h"
#include "services/emulator_process.h"
#include "services/emulator_waiter.h"

#include <cstring>

// Recognises a record call by its first argument alone, hands the words after it to the recorder
// as bytes, and pairs the waiter with this program's own path.
bool isRecordCall(int argc, char** argv) {
    return argc >= 2 && std::strcmp(argv[1], VELK_RECORD_SWITCH) == 0;
}

int runRecordCall(int argc, char** argv) {
    const QStringList arguments = commandLineArguments(argc, argv);
    QList<QByteArray> words;
    // Index 2 skips the program's name and the switch: of four arguments, the recorder gets the
    // last two.
    for (qsizetype i = 2; i < arguments.size(); ++i)
        words << argumentBytes(arguments.at(i));
    return runPlayRecorder(words);
}

void waitForEmulatorThrough(const QByteArray& waiter) {
    setEmulatorWaiter(waiter, thisProgramPath());
}
