// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// velk.exe --launch of different games started together on Windows, in some
// rounds with vx.ini held open by another program (read and write sharing,
// not delete: a backup tool, an indexer, a scanner), which refuses every
// replace of it so that each save ends rewriting it in place.

#include "core/file_name.h"
#include "file_holder.h"
#include "launch_race.h"
#include "services/location_store.h"
#include "standin.h"
#include "store_sandbox.h"
#include "test_files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// The emulator folder "emu" with vx.ini, the three games and their
// profiles, a location store of its own naming the stand-in, and "out" for
// the stand-in's records and scratch files.
class Scene {
public:
    Scene() {
        QDir(root_.path()).mkpath(QStringLiteral("emu/VELKcfg"));
        QDir(root_.path()).mkpath(QStringLiteral("out"));
        for (const Game& game : kGames)
            put("emu/roms/" + game.rom, "rom image");
        stored_ = saveEmulatorLocation(fileNameBytes(standinPath())).ok();
    }
    bool ready() const { return stored_ && root_.isValid(); }
    QString path(const QString& relative) const { return root_.filePath(relative); }

    void reset(const QByteArray& config) const {
        put(QStringLiteral("emu/vx.ini"), config);
        put(QStringLiteral("emu/vx.ini.BAK"), config);
        for (const Game& game : kGames)
            put(game.profile, profileOf(game));
        for (const QString& name : QDir(path(QStringLiteral("out"))).entryList(QDir::Files))
            QFile::remove(path("out/" + name));
    }

    std::unique_ptr<QProcess> start(const Game& game) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        store_.addTo(env);
        env.insert(QStringLiteral("VELK_STANDIN_RECORD"), record(game));
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(env);
        process->setWorkingDirectory(path(QStringLiteral("emu")));
        process->start(QStringLiteral(VELK_EXE_PATH), {QStringLiteral("--launch"), game.rom});
        return process;
    }

    QString record(const Game& game) const { return path("out/record-" + game.rom); }

private:
    void put(const QString& relative, const QByteArray& bytes) const {
        if (!writeBytes(path(relative), bytes))
            qFatal("cannot write %s", qPrintable(relative));
    }

    QTemporaryDir root_;
    StoreSandbox store_{root_.filePath(QStringLiteral("config"))};
    bool stored_ = false;
};

} // namespace

class WindowsLaunchRaceTest : public QObject {
    Q_OBJECT

private slots:
    void launchesAtOnceLoseNothing_data();
    void launchesAtOnceLoseNothing();
};

void WindowsLaunchRaceTest::launchesAtOnceLoseNothing_data() {
    QTest::addColumn<int>("launchers");
    QTest::addColumn<int>("rounds");
    // Wine starts a process in about half a second and a held vx.ini costs
    // each save its second of retries: these rounds keep the whole test
    // near 90 seconds under wine.
    QTest::newRow("two launchers") << 2 << 8;
    QTest::newRow("three launchers") << 3 << 6;
}

// Every other round another program holds vx.ini from before the launches
// until after them. Every change survives in vx.ini, each file is whole,
// each profile holds its own game's value and only values the round's
// launches gave, and each game's emulator starts.
void WindowsLaunchRaceTest::launchesAtOnceLoseNothing() {
    QFETCH(int, launchers);
    QFETCH(int, rounds);
    const Scene scene;
    QVERIFY(scene.ready());
    const QByteArray base = completeConfig("roms");

    int lost = 0;
    int torn = 0;
    int held = 0;
    QStringList wrong;
    QElapsedTimer took;
    took.start();
    for (int round = 0; round < rounds; ++round) {
        scene.reset(base);
        std::unique_ptr<FileHolder> holder;
        if (round % 2 == 1) {
            holder = std::make_unique<FileHolder>(scene.path(QStringLiteral("emu/vx.ini")),
                                                  QStringLiteral("rw"), 60);
            QVERIFY(holder->held());
            ++held;
        }
        std::vector<std::unique_ptr<QProcess>> running;
        for (int i = 0; i < launchers; ++i)
            running.push_back(scene.start(kGames[i]));
        const QStringList failed = waitForLaunches(running, round, 60000);
        wrong << failed;
        for (int i = 0; i < launchers && failed.isEmpty(); ++i)
            if (!waitForStandinRecord(scene.record(kGames[i]), 10000).found)
                wrong << QStringLiteral("round %1: %2 not started").arg(round).arg(kGames[i].rom);
        holder.reset();

        const RaceRound checked =
            checkRaceRound(scene.path(QStringLiteral(".")), launchers, base, round);
        torn += checked.torn;
        lost += checked.lost ? 1 : 0;
        wrong << checked.wrong;
    }
    qInfo().noquote() << QStringLiteral("race, %1, vx.ini held in %2: rounds %3, lost %4, torn "
                                        "%5 (%6 s)")
                             .arg(QString::fromLatin1(QTest::currentDataTag()))
                             .arg(held)
                             .arg(rounds)
                             .arg(lost)
                             .arg(torn)
                             .arg(took.elapsed() / 1000.0, 0, 'f', 1);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    QCOMPARE(lost, 0);
    QCOMPARE(torn, 0);
    QCOMPARE(saveLeftovers(scene.path(QStringLiteral("."))), QStringList());
}

QTEST_GUILESS_MAIN(WindowsLaunchRaceTest)
#include "windows_launch_race_test.moc"
