// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// The launcher itself, started under a file size limit far below its
// vx.ini: the one-time backup at start then writes past the limit. Where the
// system answers that with SIGXFSZ, a launcher that does not ignore it dies
// there; it must instead see the write fail and go on to its window.
class FileSizeLimitTest : public QObject {
    Q_OBJECT

private slots:
    void launcherOutlivesTheLimit();
};

void FileSizeLimitTest::launcherOutlivesTheLimit() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir here(dir.path());
    QByteArray ini;
    for (const char* line : {"ROMpath\t\t\troms\n", "sound\t\t\t1\n", "width\t\t\t320\n",
                             "height\t\t\t240\n", "sound_frequency\t\t44100\n"})
        ini += line;
    QVERIFY(writeBytes(here.filePath("vx.ini"), ini));
    QVERIFY(here.mkdir("VELKcfg") && here.mkpath("config/VELK"));
    QVERIFY(writeBytes(here.filePath("config/VELK/VELK.conf"), "[General]\nexe_path=/bin/true\n"));
    // The first list is read after the backup: the launcher opening it
    // shows it got past the backup alive.
    const QString list = here.filePath("frequencys.lst");
    QVERIFY(writeBytes(list, "44100\n"));
    const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    QVERIFY(watch >= 0);
    QVERIFY(::inotify_add_watch(watch, QFile::encodeName(list).constData(), IN_OPEN) >= 0);

    QProcess launcher;
    launcher.setProgram(QStringLiteral(VELK_APP_PATH));
    launcher.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", here.filePath("config"));
    launcher.setProcessEnvironment(env);
    launcher.setChildProcessModifier([] {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // Whatever this test process does with the signal, the launcher
        // starts with the system's default.
        ::signal(SIGXFSZ, SIG_DFL);
    });
    launcher.start();
    QVERIFY(launcher.waitForStarted());

    bool reachedLists = false;
    for (int waited = 0; !reachedLists && waited < 60000; waited += 20) {
        pollfd ready{watch, POLLIN, 0};
        reachedLists = ::poll(&ready, 1, 0) == 1;
        if (!reachedLists && launcher.waitForFinished(20))
            break;
    }
    ::close(watch);
    launcher.kill();
    launcher.waitForFinished();

    QVERIFY2(reachedLists, launcher.exitStatus() == QProcess::CrashExit
                               ? "the launcher was killed before it read its lists"
                               : "the launcher never read its lists");
    QCOMPARE(readBytes(here.filePath("vx.ini")), ini);
    // A backup cut short would stand for good, since it is never replaced.
    QVERIFY(!QFile::exists(here.filePath("vx.ini.BAK")) ||
            readBytes(here.filePath("vx.ini.BAK")) == ini);
}

QTEST_GUILESS_MAIN(FileSizeLimitTest)
#include "file_size_limit_test.moc"
