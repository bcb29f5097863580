// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// `velk --launch` with one read, write, sync, close or rename failing on
// vx.ini, the game's profile or a save's new file, through the preload
// library of tests/support (fault_run.h). The sweep fails every such call in
// turn; the other cases are single faults that once lost settings or told a
// wrong story. The window's sweep does the same to the window in a process of
// its own (window_driver.cpp): its start, GO!, "Choose executable" and the
// first start's question, with the backup, the lists and the location store.
// After every run each file holds its old bytes or all its new ones, every
// failure is told with its reason, and the emulator never starts over a
// vx.ini that was not written.

#include "fault_run.h"
#include "ordinary_user.h"
#include "services/emulator_process.h"
#include "services/location_store.h"
#include "services/play_history.h"
#include "standin.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <iterator>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include <memory>

namespace {

const QString kGame = QStringLiteral("my game.jag");
const QString kProfile = QStringLiteral("emu/VELKcfg/my game.pti");
// Every file of the emulator folder that a launch reads or writes, the new
// files of its saves, and the folder itself, which a launch locks.
const QString kChosenFiles = QStringLiteral("vx.ini:*.pti:*.history:.velk-save-*:.");
// The game's settings history, which a launch adds to when the record names
// the game and vx.ini holds what its emulator changed since.
const QString kHistory = QStringLiteral("emu/VELKcfg/my game.history");
const QByteArray kOldHistory = "[used until 2027-01-01 10:00:00 UTC]\nwidth\t\t\t123\n";

// A history's text with every heading's time alike: each launch keeps its own.
QByteArray timeless(const QByteArray& text) {
    return QString::fromUtf8(text)
        .replace(QRegularExpression(QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d")),
                 QStringLiteral("TIME"))
        .toUtf8();
}

enum class Setup {
    Plain,
    HardLinked,     // vx.ini and the profile have a second name each
    ReadOnlyFolder, // run as an ordinary user who may write the files, not the folders
    OtherOwner,     // the files belong to another user
};

// The launcher under test: this build's, or another build's named in
// VELK_LAUNCHER_UNDER_TEST to see how it fares with the same faults.
QString launcher() {
    return qEnvironmentVariable("VELK_LAUNCHER_UNDER_TEST", QStringLiteral(VELK_EXE_PATH));
}

// An emulator folder "emu" with a vx.ini and the game's profile that both
// differ from what the launch will write, the backup already taken, the ROM,
// the launcher's own configuration naming the stand-in, and a folder "out"
// open to all for the stand-in's record and the fault report.
class Scene {
public:
    // withHistory: the record names the game, with what its last launch
    // wrote (width 1024, which vx.ini no longer holds), and the game has a
    // settings history.
    explicit Scene(Setup setup, const QByteArray& extraConfig = QByteArray(),
                   bool withHistory = false)
        : setup_(setup) {
        ::chmod(QFile::encodeName(root_.path()).constData(), 0755);
        QDir(root_.path()).mkpath("emu/roms");
        QDir(root_.path()).mkpath("emu/VELKcfg");
        QDir(root_.path()).mkpath("out");
        QDir(root_.path()).mkpath("links");
        QDir(root_.path()).mkpath("bin");
        ::chmod(QFile::encodeName(path("out")).constData(), 0777);
        config_ = "; kept by hand\n" + completeConfig("roms") + extraConfig;
        put("emu/vx.ini", config_);
        put("emu/vx.ini.BAK", config_);
        put(kProfile, profileBytes());
        put("emu/roms/" + kGame, "rom image");
        const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path("config")));
        // The build folder may be closed to other users (a clone in root's
        // home): the ordinary user runs copies of the programs, in "bin".
        const QString emulator = setup == Setup::ReadOnlyFolder
                                     ? usableByAnyone(standinPath(), path("bin"))
                                     : standinPath();
        stored_ = !emulator.isEmpty() && saveEmulatorLocation(QFile::encodeName(emulator)).ok();
        qputenv("XDG_CONFIG_HOME", previous);

        if (withHistory) {
            put("emu/VELKcfg/last-launch",
                QByteArray("VELKcfg/my game.pti") + '\0' + config_ + "width\t\t\t1024\n");
            put(kHistory, kOldHistory);
        }
        if (setup == Setup::HardLinked) {
            link("emu/vx.ini", "links/vx.ini");
            link(kProfile, "links/profile");
        }
        if (setup == Setup::OtherOwner) {
            for (const QString& file : {QStringLiteral("emu/vx.ini"), kProfile})
                ::chown(QFile::encodeName(path(file)).constData(), 65534, 65534);
        }
        if (setup == Setup::ReadOnlyFolder) {
            // Launched once before the folder was closed: the launch record
            // is there to be rewritten in place, as the settings are.
            if (!withHistory)
                put("emu/VELKcfg/last-launch", "VELKcfg/my game.pti");
            // Played before too: the waiter's history and output are
            // rewritten in place.
            put("emu/VELKcfg/play-history", QByteArray());
            put("emu/VELKcfg/my game.log", QByteArray());
            for (const QString& file :
                 {QStringLiteral("emu/vx.ini"), kProfile, QStringLiteral("emu/VELKcfg/last-launch"),
                  QStringLiteral("emu/VELKcfg/play-history"),
                  QStringLiteral("emu/VELKcfg/my game.log"), kHistory})
                ::chmod(QFile::encodeName(path(file)).constData(), 0666);
            for (const QString& dir : {QStringLiteral("emu"), QStringLiteral("emu/VELKcfg")})
                ::chmod(QFile::encodeName(path(dir)).constData(), 0555);
        }
    }
    ~Scene() {
        for (const QString& dir : {QStringLiteral("emu"), QStringLiteral("emu/VELKcfg")})
            ::chmod(QFile::encodeName(path(dir)).constData(), 0755);
    }

    static QByteArray profileBytes() {
        return "; my own notes\nsound 0\nfullscreen 1\nwidth 800\nheight 600\n"
               "sound_frequency 48000\njoypad1_a SPACE\n";
    }

    bool ready() const { return stored_; }
    QString path(const QString& relative) const { return root_.filePath(relative); }
    QByteArray config() const { return config_; }

    void put(const QString& relative, const QByteArray& bytes) const {
        if (!writeBytes(path(relative), bytes))
            qFatal("cannot write %s", qPrintable(relative));
    }

    FaultRun launch(const Fault& fault) const {
        QFile::remove(path("out/record"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", path("config"));
        env.insert("VELK_STANDIN_RECORD", path("out/record"));
        env.insert("QT_QPA_PLATFORM", "velk-no-such-platform");
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        QStringList command{launcher(), "--launch", kGame};
        Fault used = fault;
        if (setup_ == Setup::ReadOnlyFolder) {
            const QString library = faultPreload().section(QLatin1Char(':'), -1);
            command[0] = usableByAnyone(launcher(), path("bin"));
            used.preload =
                QString(faultPreload()).replace(library, usableByAnyone(library, path("bin")));
            command = commandAsOrdinaryUser(command).value_or(QStringList());
        }
        return waitedFor(runWithFault(command, path("emu"), env, used, path("out/report")));
    }

    // The run once the waiter it started has recorded the game's end (the
    // stand-in ends at once), so that its saves are done when files are
    // looked at.
    FaultRun waitedFor(FaultRun run) const {
        if (!waitForProgramsWith("VELK_STANDIN_RECORD=" + QFile::encodeName(path("out/record")),
                                 30000))
            run.finished = false;
        return run;
    }

    // The new files of saves still lying about, the location store's too.
    QStringList leftovers() const {
        QStringList found = saveLeftovers(path("."));
        for (const QString& name :
             QDir(path("config/VELK"))
                 .entryList({".velk-save-*"}, QDir::Files | QDir::Hidden | QDir::System))
            found << "config/VELK/" + name;
        return found;
    }

    Setup setup() const { return setup_; }

    // The window (tests/app/window_driver.cpp) started in workDir, below the
    // scene, driven through drive with the choosers answered by choose.
    FaultRun runWindow(const Fault& fault, const QString& workDir, const QString& drive,
                       const QStringList& choose = QStringList()) const {
        QFile::remove(path("out/record"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", path("config"));
        env.insert("VELK_STANDIN_RECORD", path("out/record"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("VELK_DRIVE", drive);
        env.insert("VELK_DRIVE_CHOOSE", choose.join('|'));
        env.insert("VELK_DRIVE_ANSWER", "1");
        return waitedFor(runWithFault({QStringLiteral(VELK_WINDOW_DRIVER)}, path(workDir), env,
                                      fault, path("out/report")));
    }

private:
    void link(const QString& from, const QString& to) const {
        if (::link(QFile::encodeName(path(from)).constData(),
                   QFile::encodeName(path(to)).constData()) != 0)
            qFatal("cannot link %s", qPrintable(from));
    }

    QTemporaryDir root_;
    Setup setup_;
    QByteArray config_;
    bool stored_ = false;
};

QString skipReason(Setup setup) {
    if (setup == Setup::ReadOnlyFolder && !commandAsOrdinaryUser({"true"}))
        return QStringLiteral("no way to run as an ordinary user here");
    if ((setup == Setup::OtherOwner || setup == Setup::ReadOnlyFolder) && ::geteuid() != 0)
        return QStringLiteral("needs root to give the files to another user");
    return QString();
}

QString errorText(int error) {
    return qt_error_string(error);
}

// The saved bytes, perhaps still followed by the blanks a rewrite in place
// pads with and cuts off at its end (a line of blanks reads as nothing).
bool savedAs(const QByteArray& file, const QByteArray& saved) {
    if (!file.startsWith(saved))
        return false;
    for (qsizetype i = saved.size(); i < file.size(); ++i) {
        if (file[i] != ' ')
            return false;
    }
    return true;
}

} // namespace

Q_DECLARE_METATYPE(Setup)

class FaultSweepTest : public QObject {
    Q_OBJECT

private slots:
    void sweep_data();
    void sweep();
    void singleFaults_data();
    void singleFaults();
    void wrongKindOfFileIsRefused_data();
    void wrongKindOfFileIsRefused();
    void renameIsMadeDurable();
    void undoneRewriteOfGrowingFileIsTheOldFile();
    void windowSweep_data();
    void windowSweep();
    void historySweep_data();
    void historySweep();
    void eachFileReadOnce_data();
    void eachFileReadOnce();
};

void FaultSweepTest::sweep_data() {
    QTest::addColumn<Setup>("setup");
    QTest::newRow("plain folder") << Setup::Plain;
    QTest::newRow("hard-linked files") << Setup::HardLinked;
    QTest::newRow("read-only folder") << Setup::ReadOnlyFolder;
    QTest::newRow("another user's files") << Setup::OtherOwner;
}

// One run without a fault counts the calls and gives the new contents; then
// each call of each kind fails once, in turn.
void FaultSweepTest::sweep() {
    QFETCH(Setup, setup);
    if (const QString why = skipReason(setup); !why.isEmpty())
        QSKIP(qPrintable(why));

    QByteArray newConfig;
    QByteArray newProfile;
    QByteArray newHistory;
    QMap<QString, long> calls;
    {
        const Scene scene(setup, QByteArray(), true);
        QVERIFY(scene.ready());
        Fault count;
        count.files = kChosenFiles;
        const FaultRun run = scene.launch(count);
        QVERIFY2(run.finished && run.status == 0, run.err.constData());
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        newConfig = readBytes(scene.path("emu/vx.ini"));
        newProfile = readBytes(scene.path(kProfile));
        newHistory = timeless(readBytes(scene.path(kHistory)));
        QVERIFY2(newHistory.contains("[changed by the emulator"), newHistory.constData());
        QVERIFY(newConfig != scene.config());
        QVERIFY(newProfile != Scene::profileBytes());
        calls = run.calls;
    }
    // What vx.ini becomes when the profile cannot be read: the settings of
    // vx.ini alone.
    QByteArray configWithoutProfile;
    {
        const Scene scene(Setup::Plain);
        QFile::remove(scene.path(kProfile));
        QVERIFY(QDir().mkdir(scene.path(kProfile)));
        Fault none;
        QVERIFY(scene.launch(none).status == 0);
        configWithoutProfile = readBytes(scene.path("emu/vx.ini"));
    }

    struct Kind {
        QString call;
        int error;
        bool shortWrite;
    };
    QList<Kind> kinds;
    for (const QString& call : faultCallKinds())
        kinds << Kind{call, call == "write" || call == "fallocate" ? ENOSPC : EIO, false};
    kinds << Kind{"write", ENOSPC, true};

    int runs = 0;
    int hit = 0;
    QStringList lost;
    for (const Kind& kind : kinds) {
        for (long nth = 1; nth <= calls.value(kind.call); ++nth) {
            const Scene scene(setup, QByteArray(), true);
            Fault fault;
            fault.files = kChosenFiles;
            fault.call = kind.call;
            fault.nth = int(nth);
            fault.error = kind.error;
            fault.shortWrite = kind.shortWrite;
            const FaultRun run = scene.launch(fault);
            ++runs;
            hit += run.hit ? 1 : 0;

            const QByteArray config = readBytes(scene.path("emu/vx.ini"));
            const QByteArray profile = readBytes(scene.path(kProfile));
            const bool configOld = config == scene.config();
            const bool configNew =
                savedAs(config, newConfig) || savedAs(config, configWithoutProfile);
            const bool told = run.err.contains(errorText(kind.error).toLocal8Bit());
            const StandinRecord started =
                run.status == 0 ? waitForStandinRecord(scene.path("out/record")) : StandinRecord();
            QStringList wrong;
            if (!run.finished)
                wrong << "did not finish";
            if (!configOld && !configNew && !run.err.contains("may be damaged"))
                wrong << "vx.ini mixed";
            if (profile != Scene::profileBytes() && !savedAs(profile, newProfile) &&
                !run.err.contains("may be damaged"))
                wrong << "profile mixed";
            const QByteArray history = timeless(readBytes(scene.path(kHistory)));
            const bool historyNew = savedAs(history, newHistory);
            if (history != timeless(kOldHistory) && !historyNew)
                wrong << "history mixed";
            if (setup == Setup::HardLinked && (readBytes(scene.path("links/vx.ini")) != config ||
                                               readBytes(scene.path("links/profile")) != profile))
                wrong << "a hard link parted";
            if (!scene.leftovers().isEmpty())
                wrong << "left " + scene.leftovers().join(", ");
            if (run.status != 0 && QFileInfo::exists(scene.path("out/record")))
                wrong << "started after a failure";
            if (run.status == 0 && (!started.found || started.ini != config || configOld))
                wrong << "reported a start over an unwritten vx.ini";
            if ((run.status != 0 || !run.err.isEmpty()) && !told)
                wrong << "failure told without its reason";
            if (run.status == 0 && run.err.isEmpty() &&
                (!savedAs(config, newConfig) || !savedAs(profile, newProfile) || !historyNew))
                wrong << "a failure went untold";
            if (!wrong.isEmpty())
                lost << QStringLiteral("%1 #%2%3: %4 (status %5, %6)")
                            .arg(kind.call)
                            .arg(nth)
                            .arg(kind.shortWrite ? " short" : "")
                            .arg(wrong.join("; "))
                            .arg(run.status)
                            .arg(QString::fromLocal8Bit(run.err.trimmed()));
        }
    }
    qInfo().noquote() << QStringLiteral("fault sweep, %1: %2 runs, %3 faults hit, %4 lost")
                             .arg(QString::fromLatin1(QTest::currentDataTag()))
                             .arg(runs)
                             .arg(hit)
                             .arg(lost.size());
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join('\n')));
    QVERIFY(runs > 0);
    QCOMPARE(hit, runs);
}

// Old or new below: the file's bytes before the run, or the launch's.
// Unwritten: a profile read at the selection but not written at GO!, which
// keeps its old bytes while its values reach vx.ini.
enum class Expect { Old, New, Damaged, Unwritten };
Q_DECLARE_METATYPE(Expect)

void FaultSweepTest::singleFaults_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QByteArray>("extraConfig");
    QTest::addColumn<QString>("files");
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("nth");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("shortWrite");
    QTest::addColumn<int>("times");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("told"); // each in the messages
    QTest::addColumn<Expect>("config");
    QTest::addColumn<Expect>("profile");

    // 400 comment lines in the middle make the file take several reads, and
    // longer than what the launch writes, so a rewrite starts at its head.
    QByteArray comments;
    for (int i = 0; i < 400; ++i)
        comments += "; a comment line of some length, to be read in more than one piece\n";
    comments += "sound_latency\t\t30\n";
    const QString eio = errorText(EIO);
    const QString enospc = errorText(ENOSPC);

    QTest::newRow("vx.ini read fails part way")
        << Setup::Plain << comments << "vx.ini"
        << "read" << 2 << EIO << false << 0 << 3 << QStringList{"Can't open 'vx.ini'", eio}
        << Expect::Old << Expect::Old;
    QTest::newRow("profile cannot be opened")
        << Setup::Plain << QByteArray() << "*.pti"
        << "open" << 1 << EIO << false << 1 << 0
        << QStringList{"Cannot read 'VELKcfg/my game.pti'", eio} << Expect::New << Expect::Old;
    QTest::newRow("profile read fails")
        << Setup::Plain << QByteArray() << "*.pti"
        << "read" << 1 << EIO << false << 0 << 0
        << QStringList{"Cannot read 'VELKcfg/my game.pti'", eio} << Expect::New << Expect::Old;
    // Read at the selection, unreadable at GO!: never written over.
    const QString eacces = errorText(EACCES);
    QTest::newRow("profile cannot be read again at GO!")
        << Setup::Plain << QByteArray() << "*.pti"
        << "open" << 2 << EACCES << false << 1 << 0
        << QStringList{"Cannot read 'VELKcfg/my game.pti'", eacces} << Expect::New
        << Expect::Unwritten;
    QTest::newRow("vx.ini cannot be read again at GO!")
        << Setup::Plain << QByteArray() << "vx.ini"
        << "open" << 3 << EACCES << false << 1 << 3
        << QStringList{"Cannot read 'vx.ini'", eacces, "It was not written over"} << Expect::Old
        << Expect::Old;
    // The rewrite's second write is the first over the old lines.
    QTest::newRow("rewrite in place: short write over the old lines, the undo fails too")
        << Setup::HardLinked << comments << "vx.ini"
        << "write" << 2 << ENOSPC << true << 0 << 6
        << QStringList{"Cannot write 'vx.ini'", enospc, "may be damaged", "'vx.ini.BAK'"}
        << Expect::Damaged << Expect::New;
    QTest::newRow("rewrite in place: short write over the old lines, undone")
        << Setup::HardLinked << comments << "vx.ini"
        << "write" << 2 << ENOSPC << true << 1 << 6 << QStringList{"Cannot write 'vx.ini'", enospc}
        << Expect::Old << Expect::New;
    QTest::newRow("rewrite in place: final sync fails")
        << Setup::HardLinked << QByteArray() << "vx.ini"
        << "fsync" << 1 << EIO << false << 1 << 6 << QStringList{"Cannot write 'vx.ini'", eio}
        << Expect::Old << Expect::New;
    QTest::newRow("rewrite in place: no room to reserve")
        << Setup::HardLinked << QByteArray() << "vx.ini"
        << "fallocate" << 1 << ENOSPC << false << 1 << 6
        << QStringList{"Cannot write 'vx.ini'", enospc} << Expect::Old << Expect::New;
    // Some network and FUSE file systems answer every flock so: the launch
    // goes on unlocked, the saves' own locks too.
    QTest::newRow("no lock anywhere: every flock fails")
        << Setup::Plain << QByteArray() << kChosenFiles << "flock" << 1 << EIO << false << 0 << 0
        << QStringList() << Expect::New << Expect::New;
    // vx.ini's new file, the last save's, is made and cannot be looked at:
    // it is removed at once (no later save would clean up after it), and the
    // save goes on in place.
    QTest::newRow("new file cannot be looked at")
        << Setup::Plain << QByteArray() << ".velk-save-*"
        << "lstat" << 3 << EIO << false << 1 << 0 << QStringList() << Expect::New << Expect::New;
    QTest::newRow("rename refused: busy (mounted over)")
        << Setup::Plain << QByteArray() << "vx.ini"
        << "rename" << 1 << EBUSY << false << 1 << 0 << QStringList() << Expect::New << Expect::New;
    // The saves' writes: the profile at the selection (at GO! it holds those
    // bytes already and is not written again), vx.ini, then the launch record,
    // which names the game only once vx.ini holds its settings.
    QTest::newRow("vx.ini save: no space")
        << Setup::Plain << QByteArray() << ".velk-save-*"
        << "write" << 2 << ENOSPC << false << 1 << 6
        << QStringList{"Cannot write 'vx.ini'", enospc, "The emulator was not started."}
        << Expect::Old << Expect::New;
    QTest::newRow("launch record save: no space")
        << Setup::Plain << QByteArray() << ".velk-save-*"
        << "write" << 3 << ENOSPC << false << 1 << 0
        << QStringList{"Cannot write 'VELKcfg/last-launch'", enospc} << Expect::New << Expect::New;
}

void FaultSweepTest::singleFaults() {
    QFETCH(Setup, setup);
    QFETCH(QByteArray, extraConfig);
    QFETCH(QString, files);
    QFETCH(QString, call);
    QFETCH(int, nth);
    QFETCH(int, error);
    QFETCH(bool, shortWrite);
    QFETCH(int, times);
    QFETCH(int, status);
    QFETCH(QStringList, told);
    QFETCH(Expect, config);
    QFETCH(Expect, profile);

    // The contents a launch without faults writes.
    QByteArray newConfig;
    QByteArray newProfile;
    {
        const Scene scene(setup, extraConfig);
        QVERIFY(scene.ready());
        const FaultRun run = scene.launch(Fault());
        QCOMPARE(run.status, 0);
        newConfig = readBytes(scene.path("emu/vx.ini"));
        newProfile = readBytes(scene.path(kProfile));
    }

    const Scene scene(setup, extraConfig);
    Fault fault;
    fault.files = files;
    fault.call = call;
    fault.nth = nth;
    fault.error = error;
    fault.shortWrite = shortWrite;
    fault.times = times;
    const FaultRun run = scene.launch(fault);
    QVERIFY(run.finished);
    QVERIFY(run.hit);
    QCOMPARE(run.status, status);
    for (const QString& text : told)
        QVERIFY2(QString::fromLocal8Bit(run.err).contains(text), run.err.constData());

    const QByteArray configNow = readBytes(scene.path("emu/vx.ini"));
    const QByteArray profileNow = readBytes(scene.path(kProfile));
    switch (config) {
    case Expect::Old:
        QCOMPARE(configNow, scene.config());
        break;
    case Expect::New:
        // Without the profile's values when it could not be read.
        if (profile == Expect::Old)
            QVERIFY(configNow != scene.config() && configNow != newConfig);
        else
            QCOMPARE(configNow, newConfig);
        break;
    case Expect::Damaged:
    case Expect::Unwritten:
        QVERIFY(configNow != scene.config() && configNow != newConfig);
        break;
    }
    QCOMPARE(profileNow, profile == Expect::New ? newProfile : Scene::profileBytes());
    QCOMPARE(scene.leftovers(), QStringList());

    // Started exactly when the launch says so, over the vx.ini now there.
    if (status == 0) {
        const StandinRecord record = waitForStandinRecord(scene.path("out/record"));
        QVERIFY(record.found);
        QCOMPARE(record.ini, configNow);
        if (profile == Expect::Old) // the settings held: vx.ini's own sound on
            QVERIFY(record.arguments.contains("-sound"));
    } else {
        QVERIFY(!QFileInfo::exists(scene.path("out/record")));
    }
}

void FaultSweepTest::wrongKindOfFileIsRefused_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind"); // "fifo", or a device to link to
    QTest::addColumn<int>("status");
    QTest::newRow("FIFO at vx.ini") << "emu/vx.ini"
                                    << "fifo" << 3;
    QTest::newRow("FIFO at the profile") << kProfile << "fifo" << 0;
    QTest::newRow("character device at the profile") << kProfile << "/dev/zero" << 0;
}

// Neither waited on nor read without end: refused at once, and told.
void FaultSweepTest::wrongKindOfFileIsRefused() {
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QFETCH(int, status);
    const Scene scene(Setup::Plain);
    QVERIFY(scene.ready());
    QVERIFY(QFile::remove(scene.path(file)));
    if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(scene.path(file)).constData(), 0644), 0);
    else
        QVERIFY(QFile::link(kind, scene.path(file)));

    const FaultRun run = scene.launch(Fault());
    QVERIFY2(run.finished, "the launcher hung");
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains("not a regular file"), run.err.constData());
    const QFileInfo info(scene.path(file));
    QVERIFY(!info.isFile() || info.isSymLink());
    if (status == 0)
        QVERIFY(waitForStandinRecord(scene.path("out/record")).found);
}

// Each save's new file is synced before it takes the old one's place, and
// then the folder that holds it, so that the rename outlives a power cut; a
// new file's sync that fails is told, as a failed write is.
void FaultSweepTest::renameIsMadeDurable() {
    // vx.ini in the emulator's folder; the profile (once: the launch writes
    // what the selection would) and the launch record in VELKcfg (the
    // folders as the launcher names them).
    const QList<QPair<QString, long>> syncs = {
        {QStringLiteral("."), 1}, {QStringLiteral("VELKcfg"), 2}, {".velk-save-*", 3}};
    for (const auto& [files, expected] : syncs) {
        const Scene scene(Setup::Plain);
        QVERIFY(scene.ready());
        Fault count;
        count.files = files;
        const FaultRun run = scene.launch(count);
        QCOMPARE(run.status, 0);
        QVERIFY2(run.calls.value("fsync") == expected, qPrintable(files));
    }
    for (int nth = 1; nth <= 3; ++nth) {
        const Scene scene(Setup::Plain);
        Fault fault;
        fault.files = QStringLiteral(".velk-save-*");
        fault.call = QStringLiteral("fsync");
        fault.nth = nth;
        const FaultRun run = scene.launch(fault);
        QVERIFY(run.finished);
        QVERIFY(run.hit);
        QVERIFY2(run.err.contains(errorText(EIO).toLocal8Bit()),
                 qPrintable(QStringLiteral("sync %1: %2").arg(nth).arg(run.err.constData())));
        QCOMPARE(scene.leftovers(), QStringList());
    }
}

// A rewrite in place that grows the file, undone after its sync failed: the
// file is its old bytes again, to the last one, under both its names.
void FaultSweepTest::undoneRewriteOfGrowingFileIsTheOldFile() {
    const Scene scene(Setup::HardLinked);
    QVERIFY(scene.ready());
    // The profile's boot ROM path makes vx.ini longer than it was.
    scene.put(kProfile, Scene::profileBytes() + "BootromPath\t\t" + QByteArray(300, 'b') + "\n");
    Fault fault;
    fault.files = QStringLiteral("vx.ini");
    fault.call = QStringLiteral("fsync");
    fault.nth = 1;
    const FaultRun run = scene.launch(fault);
    QVERIFY(run.finished);
    QVERIFY(run.hit);
    QCOMPARE(run.status, 6);
    QVERIFY2(run.err.contains(errorText(EIO).toLocal8Bit()), run.err.constData());
    QVERIFY2(!run.err.contains("may be damaged"), run.err.constData());
    QCOMPARE(readBytes(scene.path("emu/vx.ini")), scene.config());
    QCOMPARE(readBytes(scene.path("links/vx.ini")), scene.config());
}

// What the window may do to the files: each is absent (a null array) or
// holds these bytes.
struct WindowFiles {
    QByteArray config;
    QByteArray profile;
    QByteArray backup;
    QByteArray store;
    QByteArray favourites;
};

enum class WindowRun {
    StartPickGo,      // the window starts, the game is picked, GO! pressed
    PickMoveOn,       // the game is picked, Sound clicked for it, another game picked
    ChooseExecutable, // the window starts, "Choose executable" picks another emulator
    Favourite,        // the game is picked and marked a favourite
    FirstStart,       // outside any emulator folder, nothing stored: the question
};
Q_DECLARE_METATYPE(WindowRun)

namespace {

QByteArray bytesOrNull(const QString& path) {
    return QFileInfo::exists(path) ? readBytes(path) : QByteArray();
}

WindowFiles windowFiles(const Scene& scene) {
    return {bytesOrNull(scene.path("emu/vx.ini")), bytesOrNull(scene.path(kProfile)),
            bytesOrNull(scene.path("emu/vx.ini.BAK")),
            bytesOrNull(scene.path("config/VELK/VELK.conf")),
            bytesOrNull(scene.path("emu/VELKcfg/favourites"))};
}

// The option lists the window reads at its start.
void putOptionLists(const Scene& scene) {
    for (const char* name : {"frequencys.lst", "snd_buffer_sizes.lst", "snd_latencys.lst",
                             "resolutionw.lst", "resolutionh.lst", "controls.lst"})
        scene.put("emu/" + QString::fromLatin1(name), "22050\n48000\n640\n800\n600\nK1\n");
}

struct WindowScene {
    std::unique_ptr<Scene> scene;
    QString workDir;
    QString drive;
    QStringList choose;
};

// A scene as a run of kind finds it: no backup yet, the lists there; for
// the first start no store and the launcher started in an empty "home".
WindowScene windowScene(WindowRun kind) {
    WindowScene made{std::make_unique<Scene>(Setup::Plain), "emu", QString(), {}};
    const Scene& scene = *made.scene;
    putOptionLists(scene);
    QFile::remove(scene.path("emu/vx.ini.BAK"));
    switch (kind) {
    case WindowRun::StartPickGo:
        made.drive = "pick " + kGame + ";go";
        break;
    case WindowRun::PickMoveOn:
        scene.put("emu/roms/other game.jag", "rom image");
        made.drive = "pick " + kGame + ";toggle soundCheck;pick other game.jag";
        break;
    case WindowRun::Favourite:
        made.drive = "pick " + kGame + ";favourite";
        break;
    case WindowRun::ChooseExecutable:
        made.drive = "exe";
        // The same in every scene, so that every run stores the same bytes.
        made.choose = {QStringLiteral("/opt/other emulator/vx")};
        break;
    case WindowRun::FirstStart:
        QDir(scene.path("config")).removeRecursively();
        QDir(scene.path(".")).mkpath("home");
        made.workDir = "home";
        made.choose = {scene.path("emu"), standinPath()};
        break;
    }
    return made;
}

bool isFailureBox(const QByteArray& line) {
    return line.startsWith("box Warning | ") || line.startsWith("box Error | ") ||
           line.startsWith("box ERROR | ");
}

} // namespace

void FaultSweepTest::windowSweep_data() {
    QTest::addColumn<WindowRun>("kind");
    QTest::addColumn<QString>("files");
    // Every file the window's start reads, copies or writes, and GO!'s.
    QTest::newRow("start, pick, GO!")
        << WindowRun::StartPickGo
        << "vx.ini:vx.ini.BAK:*.pti:.velk-save-*:.:VELKcfg:last-launch:*.lst:VELK.conf";
    // The location store's save, and the backup the start makes beside it.
    // The save of a game's picks as the selection moves on to another game.
    QTest::newRow("pick, a pick for it, the next pick")
        << WindowRun::PickMoveOn << "vx.ini:vx.ini.BAK:*.pti:.velk-save-*:.:VELKcfg";
    // The favourites' save under the folder's lock.
    QTest::newRow("a favourite") << WindowRun::Favourite << "favourites:.velk-save-*:.:VELKcfg";
    QTest::newRow("Choose executable")
        << WindowRun::ChooseExecutable << "VELK.conf:VELK:.velk-save-*";
    QTest::newRow("first start") << WindowRun::FirstStart << "VELK.conf:VELK:.velk-save-*";
}

// The window in a process of its own, with each call on the chosen files
// failed in turn: the first call of each kind at each place in the code on
// each file (a loop's further calls on the same file are not failed again).
// After each run vx.ini, the profile, the backup and the location store each
// hold their old bytes or their new ones, no new file of a save is left, a
// failure is told in a box with its reason, and the emulator starts only
// over a vx.ini just written.
void FaultSweepTest::windowSweep() {
    QFETCH(WindowRun, kind);
    QFETCH(QString, files);

    WindowFiles before;
    WindowFiles after;
    QList<FaultSite> sites;
    {
        const WindowScene counted = windowScene(kind);
        QVERIFY(counted.scene->ready());
        before = windowFiles(*counted.scene);
        Fault count;
        count.files = files;
        count.sites = true;
        const FaultRun run =
            counted.scene->runWindow(count, counted.workDir, counted.drive, counted.choose);
        QVERIFY2(run.finished && run.status == 0 && run.out.contains("done\n"), run.out + run.err);
        const QList<QByteArray> lines = run.out.split('\n');
        QVERIFY2(std::none_of(lines.begin(), lines.end(), isFailureBox), run.out.constData());
        after = windowFiles(*counted.scene);
        sites = firstCallAtEachSite(run.sites);
        if (kind == WindowRun::StartPickGo)
            QVERIFY(waitForStandinRecord(counted.scene->path("out/record")).found);
    }
    QVERIFY(after.config != before.config || kind != WindowRun::StartPickGo);
    QVERIFY(after.favourites != before.favourites || kind != WindowRun::Favourite);
    QVERIFY(after.store != before.store || kind == WindowRun::StartPickGo ||
            kind == WindowRun::PickMoveOn || kind == WindowRun::Favourite);
    if (kind == WindowRun::PickMoveOn)
        QVERIFY(after.profile != before.profile &&
                configValue(after.profile, "sound") != configValue(before.profile, "sound"));
    QCOMPARE(after.backup, before.config);
    // vx.ini when the profile cannot be read: vx.ini's own settings.
    QByteArray configWithoutProfile;
    if (kind == WindowRun::StartPickGo) {
        const WindowScene scene = windowScene(kind);
        QFile::remove(scene.scene->path(kProfile));
        QVERIFY(QDir().mkdir(scene.scene->path(kProfile)));
        QCOMPARE(scene.scene->runWindow(Fault(), scene.workDir, scene.drive).status, 0);
        configWithoutProfile = readBytes(scene.scene->path("emu/vx.ini"));
    }

    // The profile as the first selection saves it, before the move on
    // saves the pick made for the game.
    QByteArray profileBetween;
    if (kind == WindowRun::PickMoveOn) {
        const WindowScene scene = windowScene(kind);
        QCOMPARE(scene.scene->runWindow(Fault(), scene.workDir, "pick " + kGame).status, 0);
        profileBetween = readBytes(scene.scene->path(kProfile));
    }

    struct Case {
        FaultSite site;
        bool shortWrite;
    };
    QList<Case> cases;
    for (const FaultSite& site : sites) {
        cases << Case{site, false};
        if (site.call == "write")
            cases << Case{site, true};
    }

    // One run: what went wrong, empty when nothing did.
    std::mutex making; // a scene is made with the environment set for its store
    const auto runOne = [&](const Case& one, bool& hit) -> QString {
        std::unique_lock<std::mutex> lock(making);
        const WindowScene scene = windowScene(kind);
        lock.unlock();
        Fault fault;
        fault.files = files;
        fault.call = one.site.call;
        fault.nth = int(one.site.nth);
        fault.error = one.site.call == "write" || one.site.call == "fallocate" ? ENOSPC : EIO;
        fault.shortWrite = one.shortWrite;
        const FaultRun run =
            scene.scene->runWindow(fault, scene.workDir, scene.drive, scene.choose);
        hit = run.hit;
        const WindowFiles now = windowFiles(*scene.scene);
        const QList<QByteArray> lines = run.out.split('\n');
        QList<QByteArray> failures;
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(failures), isFailureBox);
        const QByteArray reason = errorText(fault.error).toLocal8Bit();
        // The store's own boxes name the store, and a failed save its reason;
        // without a stored emulator GO! then says so.
        const QByteArray store = QFile::encodeName(scene.scene->path("config/VELK/VELK.conf"));
        const QList<QByteArray> storeBoxes = {
            "box ERROR | Unable to save settings file '" + store + "' (" + reason + ")",
            "box Error | Unable to get settings file " + store + ". Please select vx.exe manually",
            "box Error | No emulator executable has been chosen."};
        // GO! said nothing failed: the emulator is on its way.
        const bool startSaid = kind == WindowRun::StartPickGo && failures.isEmpty();
        const StandinRecord started =
            waitForStandinRecord(scene.scene->path("out/record"), startSaid ? 5000 : 300);

        QStringList wrong;
        if (!run.finished || run.status != 0 || !run.out.contains("done\n"))
            wrong << "did not end as it should";
        const auto oldOrNew = [](const QByteArray& file, const QByteArray& old,
                                 const QByteArray& made) {
            return file == old || (!made.isNull() && savedAs(file, made));
        };
        if (!oldOrNew(now.config, before.config, after.config) &&
            !(kind == WindowRun::StartPickGo && savedAs(now.config, configWithoutProfile)))
            wrong << "vx.ini mixed";
        if (!oldOrNew(now.profile, before.profile, after.profile) &&
            !(kind == WindowRun::PickMoveOn && savedAs(now.profile, profileBetween)))
            wrong << "profile mixed";
        if (!oldOrNew(now.backup, before.backup, after.backup))
            wrong << "vx.ini.BAK mixed";
        if (!oldOrNew(now.store, before.store, after.store))
            wrong << "VELK.conf mixed";
        if (!oldOrNew(now.favourites, before.favourites, after.favourites))
            wrong << "favourites mixed";
        if (!scene.scene->leftovers().isEmpty())
            wrong << "left " + scene.scene->leftovers().join(", ");
        if (started.found && (started.ini != now.config || now.config == before.config))
            wrong << "started over an unwritten vx.ini";
        // A selection that could not have the folder's lock is refused, with
        // its reason: GO! then finds nothing picked.
        const bool refused =
            std::any_of(failures.begin(), failures.end(),
                        [](const QByteArray& box) { return box.contains("was not opened"); });
        for (const QByteArray& box : failures) {
            if (refused && box == "box Error | Must select rom image")
                continue;
            if (!box.contains(reason) && !storeBoxes.contains(box))
                wrong << "told without its reason: " + QString::fromLocal8Bit(box);
        }
        const bool allNew = savedAs(now.config, after.config) &&
                            savedAs(now.profile, after.profile) && now.backup == after.backup &&
                            now.store == after.store && savedAs(now.favourites, after.favourites);
        if (failures.isEmpty() && (!allNew || (kind == WindowRun::StartPickGo && !started.found)))
            wrong << "a failure went untold";
        if (wrong.isEmpty())
            return QString();
        return QStringLiteral("%1 #%2%3: %4\n%5")
            .arg(one.site.call)
            .arg(one.site.nth)
            .arg(one.shortWrite ? " short" : "")
            .arg(wrong.join("; "), QString::fromLocal8Bit(run.out.trimmed()));
    };

    // Two runs at a time: a window's start is mostly waiting on loading.
    std::atomic<int> nextCase{0};
    std::atomic<int> hit{0};
    std::mutex keeping;
    QStringList lost;
    const auto work = [&] {
        for (int i = nextCase++; i < cases.size(); i = nextCase++) {
            bool madeHit = false;
            const QString wrong = runOne(cases[i], madeHit);
            hit += madeHit ? 1 : 0;
            const std::lock_guard<std::mutex> keep(keeping);
            if (!wrong.isEmpty())
                lost << wrong;
        }
    };
    std::thread second(work);
    work();
    second.join();
    qInfo().noquote() << QStringLiteral("window fault sweep, %1: %2 runs, %3 faults hit, %4 lost")
                             .arg(QString::fromLatin1(QTest::currentDataTag()))
                             .arg(cases.size())
                             .arg(hit)
                             .arg(lost.size());
    for (const QString& wrong : lost)
        qWarning().noquote() << wrong;
    QVERIFY2(lost.isEmpty(), "a failure above lost or mixed a file, or was not told");
    QVERIFY(!cases.isEmpty());
    QCOMPARE(hit.load(), int(cases.size()));
}

QTEST_GUILESS_MAIN(FaultSweepTest)
#include "fault_sweep_test.moc"

void FaultSweepTest::historySweep_data() {
    QTest::addColumn<QString>("kill"); // "", or killed before or after the call
    QTest::newRow("each call failing") << QString();
    QTest::newRow("killed before each call") << QStringLiteral("before");
    QTest::newRow("killed after each call") << QStringLiteral("after");
}

// The waiter's record of the run and its keeping of the emulator's output,
// with each of its calls on them failing in turn, or the waiter killed there:
// the history holds its old runs or those and the new one, never part of a
// line; the output file is whole or not there; every failure is told.
void FaultSweepTest::historySweep() {
    QFETCH(QString, kill);
    const QString history = QStringLiteral("emu/VELKcfg/play-history");
    const QString output = QStringLiteral("emu/VELKcfg/my game.log");
    const QByteArray old =
        "2026-12-01T10:00:00.000Z\t2026-12-01T11:00:00.000Z\texit 0\tother.jag\n";
    qputenv("VELK_STANDIN_PRINT", "a line");
    const auto cleanup = qScopeGuard([] { qunsetenv("VELK_STANDIN_PRINT"); });
    Fault count;
    count.files = QStringLiteral("play-history:*.log:.velk-save-*:emu");
    count.in = QStringLiteral(VELK_RECORD_SWITCH);
    QMap<QString, long> calls;
    {
        const Scene scene(Setup::Plain);
        scene.put(history, old);
        const FaultRun run = scene.launch(count);
        QVERIFY2(run.finished && run.status == 0, run.err.constData());
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        QCOMPARE(readBytes(scene.path(output)), QByteArray("a line\n"));
        calls = run.calls;
    }
    QVERIFY(calls.value("write") > 0);
    QVERIFY(calls.value("rename") > 0);

    int runs = 0;
    int hit = 0;
    QStringList lost;
    for (const QString& call : faultCallKinds()) {
        for (long nth = 1; nth <= calls.value(call); ++nth) {
            const Scene scene(Setup::Plain);
            scene.put(history, old);
            Fault fault = count;
            fault.call = call;
            fault.nth = int(nth);
            fault.error = call == "write" || call == "fallocate" ? ENOSPC : EIO;
            fault.kill = kill;
            const FaultRun run = scene.launch(fault);
            ++runs;
            const QByteArray now = readBytes(scene.path(history));
            const PlayHistory read = readPlayHistory(QFile::encodeName(scene.path("emu/VELKcfg")));
            const bool isOld = now == old;
            const bool isNew =
                now.endsWith('\n') && now.contains(old) &&
                now.count('\n') - now.count("\n#") - (now.startsWith('#') ? 1 : 0) == 2 &&
                read.games.value("other.jag").runs == 1 &&
                read.games.value("my game.jag").runs == 1;
            const bool outputKept = readBytes(scene.path(output)) == "a line\n";
            hit += isNew && outputKept ? 0 : 1;
            QStringList wrong;
            if (!run.finished || run.status != 0)
                wrong << "the launch did not end well";
            if (!isOld && !isNew)
                wrong << "history torn";
            if (QFileInfo::exists(scene.path(output)) && !outputKept)
                wrong << "output torn";
            if (kill.isEmpty()) {
                const bool told = run.err.contains(errorText(fault.error).toLocal8Bit());
                if ((!isNew || !outputKept) && !told)
                    wrong << "failure untold";
                if (!scene.leftovers().isEmpty())
                    wrong << "left " + scene.leftovers().join(", ");
            }
            if (!wrong.isEmpty())
                lost << QStringLiteral("%1 #%2: %3 (%4)")
                            .arg(call)
                            .arg(nth)
                            .arg(wrong.join("; "), QString::fromLocal8Bit(run.err.trimmed()));
        }
    }
    qInfo().noquote() << QStringLiteral("history sweep, %1: %2 runs, %3 faults kept the run out, "
                                        "%4 lost")
                             .arg(QString::fromLatin1(QTest::currentDataTag()))
                             .arg(runs)
                             .arg(hit)
                             .arg(lost.size());
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join('\n')));
    QVERIFY(runs > 0);
}

void FaultSweepTest::eachFileReadOnce_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<long>("opens");
    // vx.ini: at the start, for its backup and at GO!; the profile at the
    // selection and at GO!; the record at GO!. A save of the same bytes
    // reads none of them again.
    QTest::newRow("vx.ini") << QStringLiteral("vx.ini") << 3L;
    QTest::newRow("profile") << QStringLiteral("my game.pti") << 2L;
    QTest::newRow("launch record") << QStringLiteral("last-launch") << 1L;
}

// A launch of the game launched before, with nothing to save: each file is
// opened no more than once at each step.
void FaultSweepTest::eachFileReadOnce() {
    QFETCH(QString, file);
    QFETCH(long, opens);
    const Scene scene(Setup::Plain);
    QVERIFY(scene.ready());
    const FaultRun first = scene.launch(Fault());
    QVERIFY2(first.finished && first.status == 0, first.err.constData());
    const QByteArray config = readBytes(scene.path("emu/vx.ini"));
    Fault count;
    count.files = file;
    const FaultRun again = scene.launch(count);
    QVERIFY2(again.finished && again.status == 0, again.err.constData());
    QCOMPARE(readBytes(scene.path("emu/vx.ini")), config);
    QCOMPARE(again.calls.value("open"), opens);
    QCOMPARE(again.calls.value("rename"), 0L);
}
