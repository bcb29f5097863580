// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/emulator_waiter.h"

#include "core/file_name.h"
#include "core/file_save.h"
#include "services/emulator_waiter_platform.h"
#include "services/messages.h"
#include "services/play_history.h"

#include <cstdio>

namespace {

void tell(const QString& text) {
    const QByteArray bytes = (text + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

} // namespace

int runPlayRecorder(const QList<QByteArray>& arguments) {
    if (arguments.size() != 6)
        return 2;
    const QByteArray& settingsFolder = arguments.at(0);
    const QByteArray& game = arguments.at(1);
    // A text that is no number converts to 0, just as a real "0" does, so only these flags tell a
    // bad time or code from a zero one.
    bool known[3] = {};
    PlayRun played{game, arguments.at(2).toLongLong(&known[0]),
                   arguments.at(3).toLongLong(&known[1]), RunEnd()};
    // Any word other than "signal" counts as an ordinary exit and is not refused.
    played.end.signalled = arguments.at(4) == "signal";
    played.end.code = arguments.at(5).toInt(&known[2]);
    if (game.isEmpty() || !known[0] || !known[1] || !known[2])
        return 2;
    const QByteArray output = readStandardInput(qsizetype(kMostKeptOutput));
    // The output first: the history's change is what the window reacts to,
    // and it then reads both.
    const QByteArray outputPath = runOutputPath(game, settingsFolder);
    IoResult kept = makeSettingsFolder(settingsFolder);
    // Without the folder no save is tried, and kept still holds that first failure for the message
    // below.
    if (kept)
        kept = saveFile(outputPath, output, Links::Refuse);
    if (!kept)
        tell(runOutputNotKeptMessage(outputPath, kept));
    // The run is recorded even when its output could not be kept. Neither failure changes the exit
    // status: 2 is for malformed arguments only, found before the input is read.
    if (const IoResult recorded = recordPlayRun(settingsFolder, played); !recorded)
        tell(playRunNotRecordedMessage(playHistoryPath(settingsFolder), recorded));
    return 0;
}
