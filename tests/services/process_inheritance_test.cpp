// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/emulator_process.h"
#include "services/play_history.h"
#include "standin.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

// The emulator starts clean whatever the launcher inherited: started from a
// script that ignores SIGPIPE, as a background job that ignores SIGINT and
// SIGQUIT, with a signal blocked and descriptors leaked by its parent;
// started directly or by the waiter, which holds more descriptors of its own.
class ProcessInheritanceTest : public QObject {
    Q_OBJECT

private slots:
    void emulatorStartsWithDefaults_data();
    void emulatorStartsWithDefaults();
};

namespace {

// Bit n-1 of a /proc signal mask stands for signal n.
quint64 bit(int signal) {
    return quint64(1) << (signal - 1);
}

} // namespace

void ProcessInheritanceTest::emulatorStartsWithDefaults_data() {
    QTest::addColumn<bool>("waiter");
    QTest::newRow("started directly") << false;
    QTest::newRow("started by the waiter") << true;
}

void ProcessInheritanceTest::emulatorStartsWithDefaults() {
    QFETCH(bool, waiter);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The waiter records the run in VELKcfg of the current folder.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    setEmulatorWaiter(waiter ? waiterPath() : QString(), recorderHostPath());
    const QString record = dir.filePath("record");
    qputenv("VELK_STANDIN_RECORD", QFile::encodeName(record));

    // The parent's inheritance, as a careless parent leaves it.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction saved[3]{};
    const int ignored[3] = {SIGINT, SIGQUIT, SIGPIPE};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(::sigaction(ignored[i], &ignore, &saved[i]), 0);
    sigset_t block;
    sigset_t savedMask;
    sigemptyset(&block);
    sigaddset(&block, SIGUSR1);
    sigaddset(&block, SIGTERM);
    QCOMPARE(::sigprocmask(SIG_BLOCK, &block, &savedMask), 0);
    const int leaked = ::open("/dev/null", O_RDONLY); // no close-on-exec
    QVERIFY(leaked >= 0);
    QCOMPARE(::dup2(leaked, 10), 10);
    QCOMPARE(::dup2(leaked, 251), 251);

    qint64 startedMs = -1;
    const IoResult start = startEmulatorProcess(standinPath(), "game.jag", " -sound", dir.path(),
                                                "game.jag", &startedMs);

    ::close(251);
    ::close(10);
    ::close(leaked);
    ::sigprocmask(SIG_SETMASK, &savedMask, nullptr);
    for (int i = 0; i < 3; ++i)
        ::sigaction(ignored[i], &saved[i], nullptr);

    QVERIFY2(start.ok(), qPrintable(start.reason()));
    QCOMPARE(startedMs > 0, waiter);
    const StandinRecord r = waitForStandinRecord(record);
    if (waiter) {
        QDeadlineTimer deadline(5000);
        while (!endedRun(readPlayHistory(), "game.jag", startedMs) && !deadline.hasExpired())
            QThread::msleep(10);
        QVERIFY(endedRun(readPlayHistory(), "game.jag", startedMs));
    }
    setEmulatorWaiter(QString(), QString());
    QVERIFY(QDir::setCurrent(previous));
    QVERIFY(r.found);
    QVERIFY(r.inheritanceRecorded);
    QCOMPARE(r.descriptors, (QList<int>{0, 1, 2}));
    QCOMPARE(r.blockedSignals, quint64(0));
    QCOMPARE(r.ignoredSignals & (bit(SIGINT) | bit(SIGQUIT) | bit(SIGPIPE)), quint64(0));
    QCOMPARE(r.ignoredSignals, quint64(0));
}

QTEST_GUILESS_MAIN(ProcessInheritanceTest)
#include "process_inheritance_test.moc"
