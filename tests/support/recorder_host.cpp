// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The launcher's record of a run (emulator_waiter.h) alone, for the
// services' tests, whose waiter starts it without the launcher's build.

#include "services/emulator_process.h"
#include "services/emulator_waiter.h"

#include <cstring>

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], VELK_RECORD_SWITCH) != 0)
        return 2;
    QList<QByteArray> arguments;
    for (int i = 2; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    return runPlayRecorder(arguments);
}
