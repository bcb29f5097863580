// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each run of the emulator recorded in VELKcfg/play-history by the waiter,
// the launcher started again without a window: started by `velk --launch`,
// which ends at once, and by the window (tests/app/window_driver.cpp),
// closed or killed while the game runs. The stand-in emulator prints, runs
// and ends as told (standin_emulator.cpp).

#include "process_end.h"
#include "scratch_folder.h"
#include "services/play_history.h"
#include "standin.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QtTest>

#ifdef VELK_WINDOW_DRIVER
#include <csignal>
#include <unistd.h>
#endif

namespace {

const QByteArray kGame = "my game.jag";

class HistoryScratch : public ScratchFolder {
public:
    HistoryScratch() : ScratchFolder(QStringLiteral("emu")) {
        writeConfig();
        addRoms({QString::fromLatin1(kGame)}, "rom image");
        storeLocation(standinPath());
    }

    QProcessEnvironment environment(const QStringList& standin) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        store().addTo(env);
        env.insert(QStringLiteral("VELK_STANDIN_RECORD"), path(QStringLiteral("record")));
        for (const QString& pair : standin)
            env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        return env;
    }

    QByteArray settingsFolder() const {
        return QFile::encodeName(emulatorPath(QStringLiteral("VELKcfg")));
    }

    // The recorded run of the game, once there; waits up to timeoutMs.
    std::optional<PlayRun> waitForRun(int timeoutMs) const {
        QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            const PlayHistory history = readPlayHistory(settingsFolder());
            if (const auto found = history.games.constFind(kGame);
                found != history.games.constEnd() && found->lastRun)
                return found->lastRun;
            if (deadline.hasExpired())
                return std::nullopt;
            QThread::msleep(10);
        }
    }
};

} // namespace

class PlayHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void launchRecordsTheRun_data();
    void launchRecordsTheRun();
#ifdef VELK_WINDOW_DRIVER
    void windowGoneWhileTheGameRuns_data();
    void windowGoneWhileTheGameRuns();
#endif
};

void PlayHistoryTest::launchRecordsTheRun_data() {
    QTest::addColumn<QStringList>("standin");
    QTest::addColumn<QByteArray>("end");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<bool>("told");
    QTest::addColumn<QString>("lastLine");
    QTest::addColumn<QString>("how"); // as the window would tell it

    QTest::newRow("fails at once after a line")
        << QStringList{"VELK_STANDIN_PRINT_ERR=cannot open ROM: bad header", "VELK_STANDIN_EXIT=1"}
        << QByteArray("exit 1") << 0 << true << "cannot open ROM: bad header"
        << "The emulator ended with status 1 at once. It wrote: cannot open ROM: bad header";
#ifndef Q_OS_WIN
    QTest::newRow("killed by a signal")
        << QStringList{"VELK_STANDIN_PRINT=starting", "VELK_STANDIN_RAISE=9"}
        << QByteArray("signal 9") << 0 << true << "starting"
        << "The emulator was ended by signal 9 at once. It wrote: starting";
#endif
    QTest::newRow("ends well, but at once")
        << QStringList{} << QByteArray("exit 0") << 0 << true << QString()
        << "The emulator ended at once. (all of it in";
    QTest::newRow("plays for 3 s")
        << QStringList{"VELK_STANDIN_PRINT=bye", "VELK_STANDIN_SLEEP_MS=3000"}
        << QByteArray("exit 0") << 3 << false << "bye" << QString();
}

// `velk --launch` ends once the emulator runs; the waiter records its end
// within a second, keeps its output, and passes that on to the launcher's
// own standard output and error as before.
void PlayHistoryTest::launchRecordsTheRun() {
    QFETCH(QStringList, standin);
    QFETCH(QByteArray, end);
    QFETCH(int, seconds);
    QFETCH(bool, told);
    QFETCH(QString, lastLine);
    QFETCH(QString, how);

    const HistoryScratch folder;
    QProcess velk;
    velk.setProcessEnvironment(folder.environment(standin));
    velk.setWorkingDirectory(folder.emulatorPath());
    velk.setStandardOutputFile(folder.path(QStringLiteral("out")));
    velk.setStandardErrorFile(folder.path(QStringLiteral("err")));
    velk.start(QStringLiteral(VELK_EXE_PATH),
               {QStringLiteral("--launch"), QString::fromLatin1(kGame)});
    QVERIFY(waitForEnd(velk));
    QCOMPARE(velk.exitCode(), 0);
    QVERIFY(waitForStandinRecord(folder.path(QStringLiteral("record"))).found);
    // The stand-in's record appears as it starts: its end is `seconds` later.
    QElapsedTimer sinceStart;
    sinceStart.start();

    const std::optional<PlayRun> run = folder.waitForRun(seconds * 1000 + 1000);
    QVERIFY2(run, "no run recorded within a second of the emulator's end");
    QVERIFY2(sinceStart.elapsed() < seconds * 1000 + 1000,
             qPrintable(QString::number(sinceStart.elapsed())));
    QCOMPARE(run->game, kGame);
    QCOMPARE((run->end.signalled ? "signal " : "exit ") + QByteArray::number(run->end.code), end);
    QVERIFY2(qAbs(run->durationMs() - seconds * 1000) < 1000,
             qPrintable(QString::number(run->durationMs())));
    QCOMPARE(runEndedBadly(*run), told);
    const RunCheck check = checkRun(kGame, run->startedMs, folder.settingsFolder());
    QCOMPARE(check.state, told ? RunCheck::EndedBadly : RunCheck::EndedWell);
    QVERIFY2(check.message.startsWith(how), qPrintable(check.message));

    const QByteArray output = runOutputPath(kGame, folder.settingsFolder());
    const QStringList lines = lastOutputLines(output, 3);
    QCOMPARE(lines.value(lines.size() - 1), lastLine);
    if (!lastLine.isEmpty()) {
#ifndef Q_OS_WIN
        // Still where it went before; the waiter passes it on once read.
        // (A Windows emulator never had the launcher's outputs: it is kept only.)
        QTRY_VERIFY(folder.read(QStringLiteral("out")).contains(lastLine.toUtf8()) ||
                    folder.read(QStringLiteral("err")).contains(lastLine.toUtf8()));
#endif
    }
}

#ifdef VELK_WINDOW_DRIVER
void PlayHistoryTest::windowGoneWhileTheGameRuns_data() {
    QTest::addColumn<bool>("kill");
    QTest::newRow("window closed") << false;
    QTest::newRow("launcher killed") << true;
}

// The window closed, or killed with its whole process group, while the game
// runs: the run is recorded whole.
void PlayHistoryTest::windowGoneWhileTheGameRuns() {
    QFETCH(bool, kill);
    const HistoryScratch folder;
    folder.writeOptionLists();
    QProcessEnvironment env = folder.environment({"VELK_STANDIN_SLEEP_MS=3000"});
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VELK_DRIVE"),
               QStringLiteral("pick ") + QString::fromLatin1(kGame) + (kill ? ";go;hold" : ";go"));
    QProcess window;
    window.setProcessEnvironment(env);
    window.setWorkingDirectory(folder.emulatorPath());
    // In a process group of its own, which the kill below ends whole.
    window.setChildProcessModifier([] { ::setpgid(0, 0); });
    window.start(QStringLiteral(VELK_WINDOW_DRIVER), QStringList());
    QVERIFY(window.waitForStarted());
    QVERIFY(waitForStandinRecord(folder.path(QStringLiteral("record")), 30000).found);
    QElapsedTimer sinceStart;
    sinceStart.start();
    if (kill) {
        QByteArray said;
        QTRY_VERIFY((said += window.readAllStandardOutput()).contains("holding") ||
                    window.state() != QProcess::Running);
        ::kill(-pid_t(window.processId()), SIGKILL);
    }
    QVERIFY(waitForEnd(window));
    QVERIFY2(sinceStart.elapsed() < 2500, "the window outlived the game");

    const std::optional<PlayRun> run = folder.waitForRun(5000);
    QVERIFY(run);
    QVERIFY2(qAbs(run->durationMs() - 3000) < 1000, qPrintable(QString::number(run->durationMs())));
    QVERIFY(!run->end.failed());
    QVERIFY(!runEndedBadly(*run));
}
#endif

QTEST_GUILESS_MAIN(PlayHistoryTest)
#include "play_history_test.moc"
