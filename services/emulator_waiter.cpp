// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/emulator_waiter.h"

#include "core/file_name.h"
#include "core/file_save.h"
#include "services/emulator_waiter_platform.h"
#include "services/messages.h"

#include <cstdio>

namespace {

void tell(const QString& text) {
    const QByteArray bytes = (text + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

} // namespace

int runEmulatorWaiter(const QList<QByteArray>& arguments) {
    // Windows names the launcher's word handle first.
    QList<QByteArray> words = arguments;
    QByteArray reportHandle;
#ifdef Q_OS_WIN
    if (!words.isEmpty())
        reportHandle = words.takeFirst();
#endif
    if (words.size() != 6 || !becomeWaiter(reportHandle))
        return 2;
    const QByteArray& settingsFolder = words.at(0);
    const QByteArray& game = words.at(1);
    WaitedRun run;
    const bool started = runEmulatorChild(
        words.at(3), words.at(4), words.at(5), words.at(2), run, [&](const WaitedRun& ended) {
            // The output first: the history's change is what
            // the window reacts to, and it then reads both.
            const QByteArray outputPath = runOutputPath(game, settingsFolder);
            IoResult kept = makeSettingsFolder(settingsFolder);
            if (kept)
                kept = saveFile(outputPath, ended.output.kept(), Links::Refuse);
            if (!kept)
                tell(runOutputNotKeptMessage(outputPath, kept));
            const PlayRun played{game, ended.startedMs, ended.endedMs, ended.end};
            if (const IoResult recorded = recordPlayRun(settingsFolder, played); !recorded)
                tell(playRunNotRecordedMessage(playHistoryPath(settingsFolder), recorded));
        });
    return started ? 0 : 1;
}
