// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/emulator_process_platform.h"
#include "services/emulator_waiter_platform.h"
#include "services/messages.h"

#include "core/file_name.h"
#include "core/folder_path.h"
#include "waiter/clean_start.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/syscall.h>
#endif
#ifdef __APPLE__
#include <mach-o/dyld.h>
#endif

#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <vector>

extern char** environ;

namespace {

// Each switch is its own argument and the ROM name exactly one, blanks and
// all, in the bytes the directory gave it: a name that is not valid UTF-8
// reaches the emulator unchanged.
QList<QByteArray> emulatorArguments(const QByteArray& romName, const QByteArray& switches) {
    QList<QByteArray> args{romName};
    for (const QByteArray& sw : switches.split(' ')) {
        if (!sw.isEmpty())
            args << sw;
    }
    return args;
}

// What the started side reports back when the program could not be run.
struct StartFailure {
    int step; // StartStep
    int error;
};

QString failureText(const StartFailure& failure, const QByteArray& dir) {
    const QString reason = qt_error_string(failure.error);
    if (failure.step == int(StartStep::EnterFolder))
        return folderNotEnteredText(QDir::toNativeSeparators(QFile::decodeName(dir)), reason);
    return reason;
}

// Starts program with exactly these argument bytes in dir and returns once it
// runs or has failed to (failure says where). A short-lived middle process
// starts it, so that it is no child of ours: it needs no reaping and
// outlives the launcher. After fork() only calls that are safe there are
// made; everything is built before.
bool startProgram(const QList<QByteArray>& command, const QByteArray& dir, StartFailure& failure) {
    const QByteArray& program = command.first();
    const QList<QByteArray> args = command.mid(1);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.constData()));
    for (const QByteArray& arg : args)
        argv.push_back(const_cast<char*>(arg.constData()));
    argv.push_back(nullptr);

    // Closed by a successful exec, so the parent reads either a failure or nothing.
    int report[2];
    if (!closeOnExecPipe(report)) {
        failure = {int(StartStep::Fork), errno};
        return false;
    }

    const pid_t first = ::fork();
    if (first == 0) {
        ::close(report[0]);
        StartFailure failure{int(StartStep::Fork), 0};
        const pid_t started = ::fork();
        if (started == 0) {
            ::setsid();
            // This also undoes the launcher's own ignored SIGXFSZ (for its saves).
            resetInheritance();
            failure.step = int(StartStep::EnterFolder);
            if (::chdir(dir.constData()) == 0) {
                failure.step = int(StartStep::Run);
                ::execv(argv[0], argv.data());
            }
        }
        if (started > 0)
            ::_exit(0);
        // Here the second fork or the start itself failed.
        failure.error = errno;
        (void)!::write(report[1], &failure, sizeof failure);
        ::_exit(127);
    }

    const int forkError = errno;
    ::close(report[1]);
    if (first < 0) {
        ::close(report[0]);
        failure = {int(StartStep::Fork), forkError};
        return false;
    }
    int status = 0;
    while (::waitpid(first, &status, 0) < 0 && errno == EINTR) {
    }
    ssize_t n = 0;
    do {
        n = ::read(report[0], &failure, sizeof failure);
    } while (n < 0 && errno == EINTR);
    ::close(report[0]);
    return n != ssize_t(sizeof failure);
}

} // namespace

namespace {

// How the emulator is started: the program itself where it may run, then a
// Windows build of it through wine. Each attempt its program first.
struct StartPlan {
    QList<QList<QByteArray>> attempts;
    bool executable = false;
    bool windowsBuild = false;
    bool wineFound = false;
};

StartPlan planStart(const QByteArray& program, const QByteArray& romName,
                    const QByteArray& switches) {
    const QList<QByteArray> args = emulatorArguments(romName, switches);
    StartPlan plan;
    plan.executable = isExecutableAt(program);
    if (plan.executable)
        plan.attempts.append(QList<QByteArray>{program} + args);
    plan.windowsBuild = fileNameText(program).endsWith(QLatin1String(".exe"), Qt::CaseInsensitive);
    if (plan.windowsBuild) {
        const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
        plan.wineFound = !wine.isEmpty();
        if (plan.wineFound)
            plan.attempts.append(QList<QByteArray>{QFile::encodeName(wine), program} + args);
    }
    return plan;
}

// Why no attempt of plan started, from each one's failure in turn.
IoResult planFailure(const StartPlan& plan, const QList<StartFailure>& failures,
                     const QByteArray& dir) {
    qsizetype at = 0;
    QString error = plan.executable ? failureText(failures.value(at++), dir) : notExecutableText();
    if (plan.windowsBuild) {
        if (!plan.wineFound)
            error += noWineText();
        else
            error += wineFailedTooText() + failureText(failures.value(at), dir);
    }
    return IoResult::failure(error);
}

} // namespace

IoResult startCheckedProgram(const FilePath& programPath, const QByteArray& romName,
                             const QByteArray& switches, const FilePath& workingDirectory) {
    // By their bytes: a folder whose name is not UTF-8 is entered as it is.
    const QByteArray dir = workingDirectory.bytes();
    const StartPlan plan = planStart(programPath.bytes(), romName, switches);
    QList<StartFailure> failures;
    for (const QList<QByteArray>& attempt : plan.attempts) {
        StartFailure failure{};
        if (startProgram(attempt, dir, failure))
            return {};
        failures.append(failure);
    }
    return planFailure(plan, failures, dir);
}

IoResult startThroughWaiter(const QByteArray& waiter, const QList<QByteArray>& fixed,
                            const QByteArray& program, const QByteArray& romName,
                            const QByteArray& switches, const QByteArray& dir, qint64& startedMs,
                            bool& spoke) {
    spoke = false;
    const StartPlan plan = planStart(program, romName, switches);
    if (plan.attempts.isEmpty()) {
        spoke = true;
        return planFailure(plan, {}, dir);
    }
    int report[2];
    if (!closeOnExecPipe(report))
        return IoResult::fromErrno(errno);
    // The waiter finds its end at 3. dup2 onto the same number would keep
    // close-on-exec, so an end that is 3 already moves first.
    if (report[1] == 3) {
        const int moved = ::fcntl(report[1], F_DUPFD_CLOEXEC, 4);
        ::close(report[1]);
        report[1] = moved;
        if (moved < 0) {
            ::close(report[0]);
            return IoResult::fromErrno(errno);
        }
    }

    std::vector<QByteArray> words{waiter};
    words.insert(words.end(), fixed.cbegin(), fixed.cend());
    for (const QList<QByteArray>& attempt : plan.attempts) {
        words.push_back(QByteArray::number(attempt.size()));
        words.insert(words.end(), attempt.cbegin(), attempt.cend());
    }
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    // A spawn costs the same whatever the launcher's size (glibc and macOS
    // share the launcher's memory until the exec rather than copy its
    // tables, as fork would). The waiter starts clean: every signal at its
    // default, none blocked, a session of its own where the system can
    // make one here, else it makes it itself.
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawnattr_init(&attr);
    ::posix_spawn_file_actions_adddup2(&actions, report[1], 3);
    short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
#ifdef POSIX_SPAWN_SETSID
    flags |= POSIX_SPAWN_SETSID;
#endif
    ::posix_spawnattr_setflags(&attr, flags);
    sigset_t all;
    sigfillset(&all);
#if defined(__GLIBC__)
    // glibc's own signals below SIGRTMIN, which sigfillset leaves out: its
    // spawn ignores those not in this set, and an ignored signal stays so
    // through exec into the waiter and on into the emulator.
    for (int sig = 32; sig < SIGRTMIN; ++sig)
        all.__val[(sig - 1) / (8 * sizeof all.__val[0])] |=
            1UL << ((sig - 1) % (8 * sizeof all.__val[0]));
#endif
    ::posix_spawnattr_setsigdefault(&attr, &all);
    sigset_t none;
    sigemptyset(&none);
    ::posix_spawnattr_setsigmask(&attr, &none);
    pid_t pid = 0;
    const int spawned =
        ::posix_spawn(&pid, waiter.constData(), &actions, &attr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::posix_spawnattr_destroy(&attr);
    ::close(report[1]);
    if (spawned != 0) {
        ::close(report[0]);
        return IoResult::fromErrno(spawned);
    }

    // Its word ends with the end of the pipe: the waiter closes it once told.
    QByteArray line;
    char buffer[1024];
    for (;;) {
        const ssize_t n = ::read(report[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || line.size() > 64 * 1024)
            break;
        line.append(buffer, n);
    }
    ::close(report[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    const WaiterWord word = readWaiterWord(line);
    spoke = word.kind != WaiterWord::Silent;
    switch (word.kind) {
    case WaiterWord::Started:
        startedMs = word.startedMs;
        return {};
    case WaiterWord::Failed:
        return IoResult::fromErrno(int(word.error));
    case WaiterWord::Refused: {
        QList<StartFailure> failures;
        for (const WaiterWord::Attempt& attempt : word.attempts)
            failures.append({attempt.step, int(attempt.error)});
        return planFailure(plan, failures, dir);
    }
    case WaiterWord::Silent:
        break;
    }
    return waiterSaidNothing();
}

QByteArray thisProgramPath() {
#ifdef __APPLE__
    uint32_t size = 0;
    _NSGetExecutablePath(nullptr, &size);
    QByteArray path(qsizetype(size), '\0');
    if (_NSGetExecutablePath(path.data(), &size) != 0)
        return QByteArray();
    path.truncate(qsizetype(qstrlen(path.constData())));
    return path;
#else
    QByteArray path(PATH_MAX, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), size_t(path.size()));
    return n > 0 && n < path.size() ? path.left(n) : QByteArray();
#endif
}

QByteArray readStandardInput(qsizetype most) {
    QByteArray input;
    char buffer[64 * 1024];
    while (input.size() < most) {
        const ssize_t n =
            ::read(0, buffer, size_t(std::min<qsizetype>(sizeof buffer, most - input.size())));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        input.append(buffer, n);
    }
    return input;
}
