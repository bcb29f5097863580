// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// `velk --launch` as desktops really run it: several started at once, one
// killed at any instant of a save, one waiting on another that holds the
// folder, files the user write-protected. After each, vx.ini and the profiles
// read as whole settings (old or new), and no change is lost.

#include "core/emulator_ini.h"
#include "core/settings_merge.h"
#include "fault_run.h"
#include "launch_race.h"
#include "ordinary_user.h"
#include "process_end.h"
#include "services/location_store.h"
#include "standin.h"
#include "test_files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace {

// The rounds of each race row by default. A round costs two or three
// launcher starts (about 0.15 s of processor each under the sanitizers, most
// of it loading the program), so the whole test takes about four minutes on
// two cores; VELK_RACE_ROUNDS sets another count for a quick or a longer run.
constexpr int kRaceRounds = 200;

QString launcher() {
    return QStringLiteral(VELK_EXE_PATH);
}

// An emulator folder "emu" with vx.ini, the three games and their profiles,
// the stored emulator (the stand-in), and "out" for the stand-in's records.
class Scene {
public:
    // openToAll: every folder open to an ordinary user, who runs copies of
    // the launcher and the stand-in (the build may be closed to others).
    // cheapEmulator: the stored emulator is the system's "true", which starts
    // and ends in a millisecond, for tests that look only at the files.
    explicit Scene(bool hardLinked, bool openToAll = false, bool cheapEmulator = false) {
        if (openToAll) {
            ::chmod(QFile::encodeName(root_.path()).constData(), 0777);
            QDir(root_.path()).mkpath("bin");
            ::chmod(QFile::encodeName(path("bin")).constData(), 0755);
        }
        QDir(root_.path()).mkpath("emu/roms");
        QDir(root_.path()).mkpath("emu/VELKcfg");
        QDir(root_.path()).mkpath("out");
        QDir(root_.path()).mkpath("links");
        for (const Game& game : kGames)
            put("emu/roms/" + game.rom, "rom image");
        reset(completeConfig("roms"));
        const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path("config")));
        const QString emulator = cheapEmulator
                                     ? QStandardPaths::findExecutable(QStringLiteral("true"))
                                 : openToAll ? usableByAnyone(standinPath(), path("bin"))
                                             : standinPath();
        stored_ = !emulator.isEmpty() && saveEmulatorLocation(QFile::encodeName(emulator)).ok();
        qputenv("XDG_CONFIG_HOME", previous);
        if (openToAll) {
            for (const char* dir : {"config", "config/VELK", "emu", "emu/VELKcfg", "out"})
                ::chmod(QFile::encodeName(path(QString::fromLatin1(dir))).constData(), 0777);
        }
        if (hardLinked)
            linked_ = ::link(QFile::encodeName(path("emu/vx.ini")).constData(),
                             QFile::encodeName(path("links/vx.ini")).constData()) == 0;
        else
            linked_ = true;
    }

    bool ready() const { return stored_ && linked_ && root_.isValid(); }
    QString path(const QString& relative) const { return root_.filePath(relative); }

    // vx.ini (in place, so a hard link stays) and the profiles as at the
    // start; the first game's profile may be given.
    void reset(const QByteArray& config, const QByteArray& firstProfile = QByteArray()) const {
        put("emu/vx.ini", config);
        put("emu/vx.ini.BAK", config);
        for (const Game& game : kGames)
            put(game.profile, profileOf(game));
        if (!firstProfile.isEmpty())
            put(kGames[0].profile, firstProfile);
        for (const QString& name : QDir(path("out")).entryList(QDir::Files))
            QFile::remove(path("out/" + name));
    }

    void put(const QString& relative, const QByteArray& bytes) const {
        if (!writeBytes(path(relative), bytes))
            qFatal("cannot write %s", qPrintable(relative));
    }

    QProcessEnvironment environment(const QString& record) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", path("config"));
        env.insert("VELK_STANDIN_RECORD", record);
        env.insert("QT_QPA_PLATFORM", "velk-no-such-platform");
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        return env;
    }

    // A launch of one game, started and left running. Its leaks go unchecked
    // (every other test checks them): the check costs a third of a launch.
    // In folder, below the root; with fault in force when it names a call.
    std::unique_ptr<QProcess> start(const Game& game, const QString& folder = QStringLiteral("emu"),
                                    const Fault& fault = Fault()) const {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = environment(path("out/record-" + game.rom));
        const QString asan = env.value("ASAN_OPTIONS");
        env.insert("ASAN_OPTIONS", (asan.isEmpty() ? asan : asan + ':') + "detect_leaks=0");
        if (!fault.call.isEmpty())
            env = withFault(env, fault, path("out/report-" + game.rom));
        process->setProcessEnvironment(env);
        process->setWorkingDirectory(path(folder));
        process->start(launcher(), {"--launch", game.rom});
        return process;
    }

    // Once the waiter it started has recorded the game's end too, so that
    // its saves are done when the files are looked at.
    FaultRun launchWith(const Game& game, const Fault& fault) const {
        FaultRun run = runWithFault({launcher(), "--launch", game.rom}, path("emu"),
                                    environment(path("out/record")), fault, path("out/report"));
        if (!waitForProgramsWith("VELK_STANDIN_RECORD=" + QFile::encodeName(path("out/record")),
                                 30000))
            run.finished = false;
        return run;
    }

    struct Run {
        int status = -1;
        QByteArray err;
    };
    // command (the launcher first, perhaps wrapped) in emu, without faults.
    Run run(const QStringList& command) const {
        QProcess process;
        process.setProcessEnvironment(environment(path("out/record")));
        process.setWorkingDirectory(path("emu"));
        process.start(command.first(), command.mid(1));
        Run result;
        if (waitForEnd(process, 30000) && process.exitStatus() == QProcess::NormalExit)
            result.status = process.exitCode();
        result.err = process.readAllStandardError();
        return result;
    }

    // The new files of saves still lying about.
    QStringList leftovers() const { return saveLeftovers(path(".")); }

private:
    QTemporaryDir root_;
    bool stored_ = false;
    bool linked_ = false;
};

} // namespace

class ConcurrentLaunchTest : public QObject {
    Q_OBJECT

private slots:
    void launchesAtOnceLoseNothing_data();
    void launchesAtOnceLoseNothing();
    void foldersSharingOneFileNeverTearIt();
    void killAtEachWriteLeavesOldOrNew_data();
    void killAtEachWriteLeavesOldOrNew();
    void heldFolderStopsTheLaunch();
    void writeProtectedFilesAreKept_data();
    void writeProtectedFilesAreKept();
};

void ConcurrentLaunchTest::launchesAtOnceLoseNothing_data() {
    QTest::addColumn<int>("launchers");
    QTest::addColumn<bool>("hardLinked");
    QTest::addColumn<int>("rounds");
    // Without the folder lock each of these loses a change in most rounds.
    const int rounds = qEnvironmentVariableIsSet("VELK_RACE_ROUNDS")
                           ? qEnvironmentVariableIntValue("VELK_RACE_ROUNDS")
                           : kRaceRounds;
    QTest::newRow("two launchers, plain vx.ini") << 2 << false << rounds;
    QTest::newRow("two launchers, hard-linked vx.ini") << 2 << true << rounds;
    QTest::newRow("three launchers, plain vx.ini") << 3 << false << rounds;
    QTest::newRow("three launchers, hard-linked vx.ini") << 3 << true << rounds;
}

// Games started together, each changing one value through its profile: in
// vx.ini every change survives, the file is whole, and each profile holds
// its own game's value and nothing but values of the games launched.
void ConcurrentLaunchTest::launchesAtOnceLoseNothing() {
    QFETCH(int, launchers);
    QFETCH(bool, hardLinked);
    QFETCH(int, rounds);
    QVERIFY(rounds > 0);
    const Scene scene(hardLinked, false, true);
    QVERIFY(scene.ready());
    const QByteArray base = completeConfig("roms");

    int lost = 0;
    int torn = 0;
    QStringList wrong;
    for (int round = 0; round < rounds; ++round) {
        scene.reset(base);
        std::vector<std::unique_ptr<QProcess>> running;
        for (int i = 0; i < launchers; ++i)
            running.push_back(scene.start(kGames[i]));
        wrong << waitForLaunches(running, round, 30000);
        // The waiters they started save the games' ends too: done before the
        // files are looked at and the next round begins.
        for (int i = 0; i < launchers; ++i) {
            if (!waitForProgramsWith("VELK_STANDIN_RECORD=" + QFile::encodeName(scene.path(
                                                                  "out/record-" + kGames[i].rom)),
                                     30000))
                wrong << QStringLiteral("round %1: a waiter did not end").arg(round);
        }

        const RaceRound checked = checkRaceRound(scene.path("."), launchers, base, round);
        torn += checked.torn;
        lost += checked.lost ? 1 : 0;
        wrong << checked.wrong;
    }
    qInfo().noquote() << QStringLiteral("race, %1: rounds %2, lost %3, torn %4")
                             .arg(QString::fromLatin1(QTest::currentDataTag()))
                             .arg(rounds)
                             .arg(lost)
                             .arg(torn);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    QCOMPARE(lost, 0);
    QCOMPARE(torn, 0);
    QCOMPARE(scene.leftovers(), QStringList());
}

// Two emulator folders whose vx.ini is one file under two names: each
// folder's lock leaves the other folder's launcher out, so only the file's
// own lock keeps their rewrites in place apart. The first launch's rewrite
// waits a second in its sync (a slow disk) while the second launches whole;
// without that lock the first then cuts the second's file to its own length.
void ConcurrentLaunchTest::foldersSharingOneFileNeverTearIt() {
    const Scene scene(false, false, true);
    QVERIFY(scene.ready());
    QVERIFY(QDir(scene.path(".")).mkpath("emu2/roms"));
    QVERIFY(QDir(scene.path(".")).mkpath("emu2/VELKcfg"));
    // Its width makes the file longer than the first launch's: cut to that
    // launch's length, it loses its end.
    const Game& other = kGames[2];
    scene.put("emu2/roms/" + other.rom, "rom image");
    const QString otherProfile = QString(other.profile).replace("emu/", "emu2/");
    QCOMPARE(::link(QFile::encodeName(scene.path("emu/vx.ini")).constData(),
                    QFile::encodeName(scene.path("emu2/vx.ini")).constData()),
             0);
    // Longer than either launch writes, so that both rewrites shrink it.
    QByteArray comments;
    for (int i = 0; i < 20; ++i)
        comments += "; a comment line the first save drops\n";
    const QByteArray base = completeConfig("roms");
    Fault slowSync;
    slowSync.files = QStringLiteral("vx.ini");
    slowSync.call = QStringLiteral("fsync");
    slowSync.nth = 1;
    slowSync.delayMs = 1000;
    slowSync.mark = scene.path("out/syncing");

    for (int round = 0; round < 3; ++round) {
        scene.reset(comments + base); // in place: both names stay one file
        scene.put(otherProfile, profileOf(other));
        std::vector<std::unique_ptr<QProcess>> running;
        running.push_back(scene.start(kGames[0], QStringLiteral("emu"), slowSync));
        QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(slowSync.mark); }, 10000));
        running.push_back(scene.start(other, QStringLiteral("emu2")));
        const QStringList wrong = waitForLaunches(running, round, 30000);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
        const QByteArray config = readBytes(scene.path("emu/vx.ini"));
        QVERIFY2(isWhole(config, base), config.constData());
        QCOMPARE(readBytes(scene.path("emu2/vx.ini")), config);
    }
}

void ConcurrentLaunchTest::killAtEachWriteLeavesOldOrNew_data() {
    QTest::addColumn<bool>("hardLinked");
    QTest::addColumn<bool>("oldLonger");
    QTest::newRow("replaced, new file longer") << false << false;
    QTest::newRow("rewritten in place, new file longer") << true << false;
    QTest::newRow("rewritten in place, new file shorter") << true << true;
}

// kill -9 right before and right after each call of a save that changes a
// file (as the fault sweep counts them): vx.ini and the profile read as
// their old settings or the new ones, every time, and a launch after them
// leaves no new file of the killed saves behind.
void ConcurrentLaunchTest::killAtEachWriteLeavesOldOrNew() {
    QFETCH(bool, hardLinked);
    QFETCH(bool, oldLonger);
    const Game& game = kGames[0];
    // The profile changes a key at the head of vx.ini and one at its end, so
    // that a file that is new in part and old in part reads as neither. The
    // old vx.ini names the four boxes' keys: the profile's save at the
    // selection then writes what the one at GO! would, which is skipped.
    const QByteArray profile = profileOf(game) + "sound_latency\t\t99\n";
    QByteArray old = "ROMpath\t\troms\nsound\t\t1\nfullscreen\t0\nshow_fps\t0\n"
                     "boot_from_bootrom\t0\n";
    if (oldLonger) {
        old = completeConfig("roms");
        for (int i = 0; i < 40; ++i)
            old += "; a comment line that makes the old file longer than the new one\n";
        old += "sound_latency\t\t20\n";
    }
    const Scene scene(hardLinked);
    QVERIFY(scene.ready());
    const QString chosen = QStringLiteral("vx.ini:*.pti:*.history:.velk-save-*");
    // The game's settings history gains what the emulator changed after the
    // last launch, which the record names: it wrote sound 0 where vx.ini has 1.
    QString history = game.profile;
    history.replace(QStringLiteral(".pti"), QStringLiteral(".history"));
    const QByteArray oldHistory = "[used until 2027-01-01 10:00:00 UTC]\nwidth\t\t\t123\n";
    // Every launch starts from the same files: a launch record that named
    // the game already would not be written again, and the counts would differ.
    const auto reset = [&] {
        scene.reset(old, profile);
        QVERIFY(writeBytes(scene.path("emu/VELKcfg/last-launch"),
                           QFile::encodeName(game.profile.mid(4)) + '\0' + old + "sound\t\t0\n"));
        QVERIFY(writeBytes(scene.path(history), oldHistory));
    };

    reset();
    Fault count;
    count.files = chosen;
    const FaultRun counted = scene.launchWith(game, count);
    QVERIFY2(counted.finished && counted.status == 0, counted.err.constData());
    const QString scratch = scene.path("out/read.ini");
    const EmulatorSettings oldConfig = parsed(old, scratch);
    const EmulatorSettings newConfig = parsed(readBytes(scene.path("emu/vx.ini")), scratch);
    const EmulatorSettings oldProfile = parsed(profile, scratch);
    const EmulatorSettings newProfile = parsed(readBytes(scene.path(game.profile)), scratch);
    QVERIFY(!sameSettings(oldConfig, newConfig));
    // Each launch keeps its own time in the headings.
    const auto timeless = [](QByteArray text) {
        return QString::fromUtf8(text).replace(
            QRegularExpression(QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d")),
            QStringLiteral("TIME"));
    };
    const QString newHistory = timeless(readBytes(scene.path(history)));
    QVERIFY2(newHistory.startsWith(QStringLiteral("# ")) &&
                 newHistory.contains(QStringLiteral("[changed by the emulator")),
             qPrintable(newHistory));
    QCOMPARE(old.size() > readBytes(scene.path("emu/vx.ini")).size(), oldLonger);

    int kills = 0;
    int torn = 0;
    QStringList wrong;
    for (const char* call :
         {"write", "fsync", "ftruncate", "fallocate", "rename", "fchmod", "fchown", "unlink"}) {
        for (long nth = 1; nth <= counted.calls.value(call); ++nth) {
            for (const QString& when : {QStringLiteral("before"), QStringLiteral("after")}) {
                reset();
                Fault kill;
                kill.files = chosen;
                kill.call = call;
                kill.nth = int(nth);
                kill.kill = when;
                const FaultRun run = scene.launchWith(game, kill);
                const QString at =
                    QStringLiteral("%1 #%2 %3").arg(QString::fromLatin1(call)).arg(nth).arg(when);
                if (!run.killed) {
                    wrong << at + ": not killed";
                    continue;
                }
                ++kills;
                const EmulatorSettings config =
                    parsed(readBytes(scene.path("emu/vx.ini")), scratch);
                const EmulatorSettings profile =
                    parsed(readBytes(scene.path(game.profile)), scratch);
                const bool configWhole =
                    sameSettings(config, oldConfig) || sameSettings(config, newConfig);
                const bool profileWhole =
                    sameSettings(profile, oldProfile) || sameSettings(profile, newProfile);
                const QString kept = timeless(readBytes(scene.path(history)));
                const bool historyWhole = kept == timeless(oldHistory) || kept == newHistory;
                if (!configWhole || !profileWhole || !historyWhole) {
                    ++torn;
                    wrong << at + (!configWhole    ? ": vx.ini torn"
                                   : !profileWhole ? ": profile torn"
                                                   : ": history torn");
                }
            }
        }
    }
    // Whatever the killed saves left, the next launch removes.
    const FaultRun next = scene.launchWith(game, Fault());
    QCOMPARE(next.status, 0);
    QCOMPARE(scene.leftovers(), QStringList());
    qInfo().noquote() << QStringLiteral("kill test, %1: kills %2, torn %3")
                             .arg(QString::fromLatin1(QTest::currentDataTag()))
                             .arg(kills)
                             .arg(torn);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    QVERIFY(kills > 0);
}

// A program that holds the emulator folder (here `flock`, standing in for a
// stuck launcher) is waited for a few seconds, then named; nothing is
// written and nothing started. Once it lets go, the launch goes through.
void ConcurrentLaunchTest::heldFolderStopsTheLaunch() {
    const Scene scene(false);
    QVERIFY(scene.ready());
    const QByteArray before = readBytes(scene.path("emu/vx.ini"));
    QProcess holder;
    holder.start("flock", {"-o", scene.path("emu"), "-c", "echo held; exec sleep 60"});
    if (!holder.waitForStarted(5000))
        QSKIP("no flock program here");
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readAll(), QByteArray("held\n"));
    const qint64 holderPid = holder.processId();

    QElapsedTimer waited;
    waited.start();
    const Scene::Run run = scene.run({launcher(), "--launch", kGames[0].rom});
    const qint64 elapsed = waited.elapsed();
    holder.kill();
    holder.waitForFinished();
    QCOMPARE(run.status, 6);
    const QString folder = QDir::toNativeSeparators(QDir(scene.path("emu")).absolutePath());
    const QString expected = QStringLiteral("The settings in '%1' are in use by flock (process "
                                            "%2); waited 5 seconds. The emulator was not started.")
                                 .arg(folder)
                                 .arg(holderPid);
    QVERIFY2(QString::fromLocal8Bit(run.err).contains(expected), run.err.constData());
    QVERIFY(elapsed >= 4500);
    QCOMPARE(readBytes(scene.path("emu/vx.ini")), before);
    QCOMPARE(readBytes(scene.path(kGames[0].profile)), profileOf(kGames[0]));
    QVERIFY(!QFileInfo::exists(scene.path("out/record")));

    QCOMPARE(scene.run({launcher(), "--launch", kGames[0].rom}).status, 0);
}

void ConcurrentLaunchTest::writeProtectedFilesAreKept_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("profile") << kGames[0].profile << 0
                             << QStringLiteral("'VELKcfg%1alpha.pti' is write-protected; it was "
                                               "not changed.")
                                    .arg(QDir::separator());
    QTest::newRow("vx.ini") << "emu/vx.ini" << 6
                            << "'vx.ini' is write-protected; it was not changed. The emulator "
                               "was not started.";
}

// A user who write-protects a file in a folder they may write keeps it as
// it is: told, not replaced; for vx.ini nothing starts.
void ConcurrentLaunchTest::writeProtectedFilesAreKept() {
    QFETCH(QString, file);
    QFETCH(int, status);
    QFETCH(QString, message);
    const Scene scene(false, true);
    QVERIFY(scene.ready());
    // As root, which may write anything, the files go to an ordinary user,
    // who runs the launch; else the user running the test does.
    QStringList command{launcher(), "--launch", kGames[0].rom};
    if (::geteuid() == 0) {
        const std::optional<QStringList> asUser = commandAsOrdinaryUser(
            {usableByAnyone(launcher(), scene.path("bin")), "--launch", kGames[0].rom});
        if (!asUser)
            QSKIP("no way to run as an ordinary user here");
        command = *asUser;
        for (const QString& name : {QString("emu/vx.ini"), kGames[0].profile})
            QVERIFY(::chown(QFile::encodeName(scene.path(name)).constData(), 65534, 65534) == 0);
    }
    QVERIFY(::chmod(QFile::encodeName(scene.path(file)).constData(), 0444) == 0);
    const QByteArray before = readBytes(scene.path(file));
    struct stat old {};
    QVERIFY(::stat(QFile::encodeName(scene.path(file)).constData(), &old) == 0);

    const Scene::Run run = scene.run(command);
    QCOMPARE(run.status, status);
    QVERIFY2(QString::fromLocal8Bit(run.err).contains(message), run.err.constData());
    QCOMPARE(readBytes(scene.path(file)), before);
    struct stat now {};
    QVERIFY(::stat(QFile::encodeName(scene.path(file)).constData(), &now) == 0);
    QCOMPARE(now.st_ino, old.st_ino);
    QCOMPARE(waitForStandinRecord(scene.path("out/record"), status == 0 ? 5000 : 500).found,
             status == 0);
}

QTEST_GUILESS_MAIN(ConcurrentLaunchTest)
#include "concurrent_launch_test.moc"
