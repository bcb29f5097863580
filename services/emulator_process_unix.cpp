// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/emulator_process_platform.h"

#include "core/file_name.h"
#include "core/folder_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/syscall.h>
#endif

#include <vector>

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
    enum Step : int { Fork, EnterFolder, Run } step;
    int error;
};

QString failureText(const StartFailure& failure, const QByteArray& dir) {
    const QString reason = qt_error_string(failure.error);
    if (failure.step == StartFailure::EnterFolder)
        return QStringLiteral("cannot enter the folder '%1': %2")
            .arg(QDir::toNativeSeparators(QFile::decodeName(dir)), reason);
    return reason;
}

// Gives the started program a clean start whatever the launcher inherited
// (a script that ignores SIGPIPE, a shell's background job that ignores
// SIGINT and SIGQUIT, a parent that leaks descriptors): every signal at its
// default action, none blocked, and nothing open beyond 0, 1 and 2 once it
// runs. Only calls that are safe after fork().
void resetInheritance() {
    struct sigaction deflt {};
    deflt.sa_handler = SIG_DFL;
    sigemptyset(&deflt.sa_mask);
    for (int sig = 1; sig < NSIG; ++sig)
        (void)::sigaction(sig, &deflt, nullptr); // SIGKILL, SIGSTOP and gaps refuse: fine
    sigset_t none;
    sigemptyset(&none);
    (void)::sigprocmask(SIG_SETMASK, &none, nullptr);

    // Marked close-on-exec rather than closed, so the report pipe still
    // works until the program runs.
#if defined(__linux__) && defined(SYS_close_range)
    constexpr unsigned kCloexec = 1U << 2; // CLOSE_RANGE_CLOEXEC
    if (::syscall(SYS_close_range, 3U, ~0U, kCloexec) == 0)
        return;
#endif
    const long last = ::sysconf(_SC_OPEN_MAX);
    for (long fd = 3; fd < (last > 0 ? last : 1024); ++fd)
        ::fcntl(int(fd), F_SETFD, FD_CLOEXEC);
}

// A pipe whose ends are closed by exec. Linux makes them so at once: another
// thread's start could otherwise hand them on between creation and marking.
// macOS has no pipe2: there they are marked right after.
bool closeOnExecPipe(int ends[2]) {
#ifdef __linux__
    return ::pipe2(ends, O_CLOEXEC) == 0;
#else
    if (::pipe(ends) != 0)
        return false;
    if (::fcntl(ends[0], F_SETFD, FD_CLOEXEC) != 0 || ::fcntl(ends[1], F_SETFD, FD_CLOEXEC) != 0) {
        const int error = errno;
        ::close(ends[0]);
        ::close(ends[1]);
        errno = error;
        return false;
    }
    return true;
#endif
}

// Starts program with exactly these argument bytes in dir and returns once it
// runs or has failed to. A short-lived middle process starts it, so that it
// is no child of ours: it needs no reaping and outlives the launcher. After
// fork() only calls that are safe there are made; everything is built before.
bool startDetached(const QByteArray& program, const QList<QByteArray>& args, const QByteArray& dir,
                   QString& error) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.constData()));
    for (const QByteArray& arg : args)
        argv.push_back(const_cast<char*>(arg.constData()));
    argv.push_back(nullptr);

    // Closed by a successful exec, so the parent reads either a failure or nothing.
    int report[2];
    if (!closeOnExecPipe(report)) {
        error = qt_error_string(errno);
        return false;
    }

    const pid_t middle = ::fork();
    if (middle == 0) {
        ::close(report[0]);
        StartFailure failure{StartFailure::Fork, 0};
        const pid_t started = ::fork();
        if (started == 0) {
            ::setsid();
            // This also undoes the launcher's own ignored SIGXFSZ (for its saves).
            resetInheritance();
            failure.step = StartFailure::EnterFolder;
            if (::chdir(dir.constData()) == 0) {
                failure.step = StartFailure::Run;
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
    if (middle < 0) {
        ::close(report[0]);
        error = qt_error_string(forkError);
        return false;
    }
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    StartFailure failure{};
    ssize_t n = 0;
    do {
        n = ::read(report[0], &failure, sizeof failure);
    } while (n < 0 && errno == EINTR);
    ::close(report[0]);
    if (n != ssize_t(sizeof failure))
        return true;
    error = failureText(failure, dir);
    return false;
}

} // namespace

IoResult startCheckedProgram(const FilePath& programPath, const QByteArray& romName,
                             const QByteArray& switches, const FilePath& workingDirectory) {
    const QList<QByteArray> args = emulatorArguments(romName, switches);
    // By their bytes: a folder whose name is not UTF-8 is entered as it is.
    const QByteArray dir = workingDirectory.bytes();
    const QByteArray bytes = programPath.bytes();
    const QString program = fileNameText(bytes);

    QString error;
    if (isExecutableAt(bytes)) {
        if (startDetached(bytes, args, dir, error))
            return {};
    } else {
        error = QStringLiteral("the file is not executable");
    }

    // A Windows build of the emulator runs here through wine.
    if (program.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) {
        const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
        if (wine.isEmpty()) {
            error += QStringLiteral(", and no 'wine' was found to run it");
        } else {
            QString wineError;
            if (startDetached(QFile::encodeName(wine), QList<QByteArray>{bytes} + args, dir,
                              wineError))
                return {};
            error += QStringLiteral(", and 'wine' failed too: ") + wineError;
        }
    }
    return IoResult::failure(error);
}
