// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/emulator_process_platform.h"
#include "services/emulator_waiter_platform.h"

#include "core/file_name.h"
#include "core/folder_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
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
#include <thread>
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
    enum Step : int { Fork, EnterFolder, Run } step;
    int error;
};

QString failureText(const StartFailure& failure, const QByteArray& dir) {
    const QString reason = qt_error_string(failure.error);
    if (failure.step == StartFailure::EnterFolder)
        return QCoreApplication::translate("Messages", "cannot enter the folder '%1': %2")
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

// Where a started program's output goes: 1 and 2 as the launcher has them
// (-1), or these descriptors.
struct ChildOutput {
    int out = -1;
    int err = -1;
};

// Starts program with exactly these argument bytes in dir and returns once it
// runs or has failed to. Detached, a short-lived middle process starts it, so
// that it is no child of ours: it needs no reaping and outlives the launcher.
// Otherwise it is our child, its id in child. After fork() only calls that
// are safe there are made; everything is built before.
bool startProgram(const QByteArray& program, const QList<QByteArray>& args, const QByteArray& dir,
                  bool detached, const ChildOutput& output, pid_t* child, QString& error) {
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

    const pid_t first = ::fork();
    if (first == 0) {
        ::close(report[0]);
        StartFailure failure{StartFailure::Fork, 0};
        const pid_t started = detached ? ::fork() : 0;
        if (started == 0) {
            ::setsid();
            // This also undoes the launcher's own ignored SIGXFSZ (for its saves).
            resetInheritance();
            if ((output.out < 0 || ::dup2(output.out, 1) == 1) &&
                (output.err < 0 || ::dup2(output.err, 2) == 2)) {
                failure.step = StartFailure::EnterFolder;
                if (::chdir(dir.constData()) == 0) {
                    failure.step = StartFailure::Run;
                    ::execv(argv[0], argv.data());
                }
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
        error = qt_error_string(forkError);
        return false;
    }
    if (detached) {
        int status = 0;
        while (::waitpid(first, &status, 0) < 0 && errno == EINTR) {
        }
    }
    StartFailure failure{};
    ssize_t n = 0;
    do {
        n = ::read(report[0], &failure, sizeof failure);
    } while (n < 0 && errno == EINTR);
    ::close(report[0]);
    if (n != ssize_t(sizeof failure)) {
        if (child)
            *child = first;
        return true;
    }
    if (!detached) {
        int status = 0;
        while (::waitpid(first, &status, 0) < 0 && errno == EINTR) {
        }
    }
    error = failureText(failure, dir);
    return false;
}

} // namespace

namespace {

// The checks and the start common to a start of our own and the waiter's: a
// Windows build of the emulator runs here through wine.
IoResult startChecked(const QByteArray& bytes, const QByteArray& romName,
                      const QByteArray& switches, const QByteArray& dir, bool detached,
                      const ChildOutput& output, pid_t* child) {
    const QList<QByteArray> args = emulatorArguments(romName, switches);
    const QString program = fileNameText(bytes);

    QString error;
    if (isExecutableAt(bytes)) {
        if (startProgram(bytes, args, dir, detached, output, child, error))
            return {};
    } else {
        error = QCoreApplication::translate("Messages", "the file is not executable");
    }

    if (program.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) {
        const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
        if (wine.isEmpty()) {
            error += QCoreApplication::translate("Messages", ", and no 'wine' was found to run it");
        } else {
            QString wineError;
            if (startProgram(QFile::encodeName(wine), QList<QByteArray>{bytes} + args, dir,
                             detached, output, child, wineError))
                return {};
            error +=
                QCoreApplication::translate("Messages", ", and 'wine' failed too: ") + wineError;
        }
    }
    return IoResult::failure(error);
}

} // namespace

IoResult startCheckedProgram(const FilePath& programPath, const QByteArray& romName,
                             const QByteArray& switches, const FilePath& workingDirectory) {
    // By their bytes: a folder whose name is not UTF-8 is entered as it is.
    return startChecked(programPath.bytes(), romName, switches, workingDirectory.bytes(), true,
                        ChildOutput(), nullptr);
}

IoResult startEmulatorChild(const QByteArray& program, const QByteArray& romName,
                            const QByteArray& switches, const QByteArray& dir, int out, int err,
                            qint64& child) {
    pid_t pid = 0;
    const IoResult started =
        startChecked(program, romName, switches, dir, false, ChildOutput{out, err}, &pid);
    child = pid;
    return started;
}

IoResult startThroughWaiter(const QByteArray& waiter, const QList<QByteArray>& arguments,
                            qint64& startedMs, bool& spoke) {
    spoke = false;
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

    std::vector<QByteArray> words{waiter, QByteArray(VELK_WAITER_SWITCH)};
    words.insert(words.end(), arguments.cbegin(), arguments.cend());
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
    QByteArray word;
    char buffer[1024];
    for (;;) {
        const ssize_t n = ::read(report[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || word.size() > 64 * 1024)
            break;
        word.append(buffer, n);
    }
    ::close(report[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return waiterWord(word, startedMs, spoke);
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

namespace {

constexpr int kWordFd = 3;

void closeFrom(int first) {
#if defined(__linux__) && defined(SYS_close_range)
    if (::syscall(SYS_close_range, unsigned(first), ~0U, 0U) == 0)
        return;
#endif
    const long last = ::sysconf(_SC_OPEN_MAX);
    for (long fd = first; fd < (last > 0 ? last : 1024); ++fd)
        ::close(int(fd));
}

void sendWord(const QByteArray& word) {
    for (qsizetype done = 0; done < word.size();) {
        const ssize_t n = ::write(kWordFd, word.constData() + done, size_t(word.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    ::close(kWordFd);
}

void readyToRead(int fd) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// One of our own outputs, which the emulator's output is passed on to: never
// waited on. Output it cannot take yet waits here, up to a bound beyond
// which it is dropped, so a reader that stopped reading (a terminal on hold,
// a pipe no one drains) never stops the emulator.
struct Passed {
    int fd;
    QByteArray pending;
    bool open = true;
    static constexpr qsizetype kMostPending = 1024 * 1024;

    void add(const char* data, qsizetype size) {
        if (open)
            pending.append(data, std::min(size, kMostPending - pending.size()));
    }
    // Writes what the output takes now: a poll found it writable, and a
    // write of PIPE_BUF bytes at most then does not wait.
    void write() {
        while (open && !pending.isEmpty()) {
            const ssize_t n = ::write(fd, pending.constData(),
                                      size_t(std::min<qsizetype>(pending.size(), PIPE_BUF)));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;
            if (n <= 0) {
                open = false; // gone (EPIPE, EIO of a closed terminal): dropped
                pending.clear();
                return;
            }
            pending.remove(0, n);
            pollfd more{fd, POLLOUT, 0};
            if (::poll(&more, 1, 0) != 1 || !(more.revents & POLLOUT))
                return;
        }
    }
};

// Reads what a pipe holds now; false once it is closed.
bool readAll(int fd, WaitedRun& run, Passed& passed) {
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            run.output.append(buffer, n);
            passed.add(buffer, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

} // namespace

bool becomeWaiter(const QByteArray&) {
    // The launcher's word pipe is at 3; without it this is no waiter's start.
    if (::fcntl(kWordFd, F_SETFD, FD_CLOEXEC) != 0)
        return false;
    // Whatever else the launcher's parent left open is not held for the game.
    closeFrom(kWordFd + 1);
    (void)::setsid();
    // Our parent, the launcher, waits for this one to end: the waiting goes on
    // in a child, which nothing has to reap.
    const pid_t child = ::fork();
    if (child < 0) {
        sendWord(waiterFailedWord(IoResult::fromErrno(errno)));
        return false;
    }
    if (child > 0)
        ::_exit(0);
    // A terminal's hang-up, ^C or a log-out's TERM ends the emulator, whose
    // end is then still recorded; a reader of our output gone is no reason to
    // end either. The emulator gets every signal at its default again.
    for (const int sig : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE})
        ::signal(sig, SIG_IGN);
    return true;
}

bool runEmulatorChild(const QByteArray& program, const QByteArray& romName,
                      const QByteArray& switches, const QByteArray& dir, WaitedRun& run,
                      const std::function<void(const WaitedRun&)>& ended) {
    int out[2];
    int err[2];
    if (!closeOnExecPipe(out)) {
        sendWord(waiterFailedWord(IoResult::fromErrno(errno)));
        return false;
    }
    if (!closeOnExecPipe(err)) {
        sendWord(waiterFailedWord(IoResult::fromErrno(errno)));
        return false;
    }
    run.startedMs = wallClockMs();
    pid_t pid = 0;
    const IoResult started =
        startChecked(program, romName, switches, dir, false, ChildOutput{out[1], err[1]}, &pid);
    ::close(out[1]);
    ::close(err[1]);
    if (!started) {
        sendWord(waiterFailedWord(started));
        return false;
    }
    sendWord(waiterStartedWord(run.startedMs));

    // The end is waited for on a thread of its own, which wakes the loop.
    int wake[2];
    if (!closeOnExecPipe(wake))
        wake[0] = wake[1] = -1;
    int status = 0;
    std::thread waiting([&] {
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        run.endedMs = wallClockMs();
        if (wake[1] >= 0)
            (void)!::write(wake[1], "x", 1);
    });

    readyToRead(out[0]);
    readyToRead(err[0]);
    Passed passed[2] = {{1, {}}, {2, {}}};
    const int source[2] = {out[0], err[0]};
    bool reading[2] = {true, true};
    bool over = wake[0] < 0;
    while (!over) {
        pollfd fds[5];
        int n = 0;
        int sourceAt[2] = {-1, -1};
        int passedAt[2] = {-1, -1};
        for (int i = 0; i < 2; ++i) {
            if (reading[i]) {
                sourceAt[i] = n;
                fds[n++] = {source[i], POLLIN, 0};
            }
            if (passed[i].open && !passed[i].pending.isEmpty()) {
                passedAt[i] = n;
                fds[n++] = {passed[i].fd, POLLOUT, 0};
            }
        }
        const int wakeAt = n;
        fds[n++] = {wake[0], POLLIN, 0};
        if (::poll(fds, nfds_t(n), -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (sourceAt[i] >= 0 && fds[sourceAt[i]].revents)
                reading[i] = readAll(source[i], run, passed[i]);
            if (passedAt[i] >= 0 && fds[passedAt[i]].revents) {
                if (fds[passedAt[i]].revents & (POLLERR | POLLNVAL)) {
                    passed[i].open = false;
                    passed[i].pending.clear();
                } else {
                    passed[i].write();
                }
            }
        }
        over = fds[wakeAt].revents != 0;
    }
    waiting.join();
    // What it wrote last; a program it started that still holds the pipes is
    // not waited for.
    for (int i = 0; i < 2; ++i) {
        if (reading[i])
            readAll(source[i], run, passed[i]);
        ::close(source[i]);
    }
    if (wake[0] >= 0) {
        ::close(wake[0]);
        ::close(wake[1]);
    }
    run.end.signalled = WIFSIGNALED(status);
    run.end.code = run.end.signalled ? WTERMSIG(status) : WEXITSTATUS(status);
    ended(run);

    const qint64 until = wallClockMs() + 1000;
    for (Passed& output : passed) {
        while (output.open && !output.pending.isEmpty()) {
            const qint64 left = until - wallClockMs();
            pollfd fd{output.fd, POLLOUT, 0};
            if (left <= 0 || ::poll(&fd, 1, int(left)) != 1)
                break;
            if (fd.revents & (POLLERR | POLLNVAL))
                break;
            output.write();
        }
    }
    return true;
}
