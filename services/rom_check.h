// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/file_path.h"
#include "services/detached_call.h"
#include "services/rom_argument.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// GO!'s question before a start: is the picked ROM image still in the ROM
// directory? A game deleted since it was listed is not started under its old
// name. With the answer comes the name the emulator is to be given
// (romArgument), which on Windows may ask the ROM folder for a short name:
// the launch itself then asks the folder nothing.
struct RomCheck {
    FilePath folder{QByteArray()};       // the ROM directory, as the file system takes it
    QString shown;                       // the same, as a message names it
    QByteArray entry;                    // the ROM list entry picked
    QString romFolder;                   // the folder the emulator looks in (emulatorRomFolder)
    std::optional<bool> listed;          // the answer; none while the folder has not given one
    std::optional<RomArgument> argument; // with an answer that it is listed
};

// Answers check on the calling thread, as long as the folder takes.
RomCheck answerRomCheck(RomCheck check);

// Answers checks on a thread of their own and hands the answer to done on
// the context object's thread, through its event loop, so that a ROM folder
// on a share that stopped answering cannot hold that thread. After waitMs
// without an answer, done gets the check unanswered, and the answer, when it
// comes, is dropped; so is one still out at cancel() or the runner's end
// (services/detached_call.h). One check at a time: start() answers false,
// doing nothing, while one is out.
class RomCheckRunner {
public:
    explicit RomCheckRunner(QObject* context) : call_(context) {}

    bool start(const RomCheck& check, int waitMs, std::function<void(const RomCheck&)> done);
    void cancel() { call_.cancel(); }
    bool isRunning() const { return call_.isRunning(); }

private:
    DetachedCall<RomCheck> call_;
};
