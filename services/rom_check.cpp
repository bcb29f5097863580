// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/rom_check.h"

#include "core/file_identity.h"

#include <utility>

RomCheck answerRomCheck(RomCheck check) {
    check.listed = !entryAsListed(check.folder, check.entry).isEmpty();
    if (*check.listed)
        check.argument = romArgument(check.romFolder, check.entry);
    return check;
}

bool RomCheckRunner::start(const RomCheck& check, int waitMs,
                           std::function<void(const RomCheck&)> done) {
    if (call_.isRunning())
        return false;
    // Unanswered in time: the folder does not answer, as far as GO! goes.
    call_.start([check](const std::atomic<bool>&) { return answerRomCheck(check); }, waitMs, check,
                [done = std::move(done)](const RomCheck& answer) { done(answer); });
    return true;
}
