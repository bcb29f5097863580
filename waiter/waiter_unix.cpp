// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "waiter/clean_start.h"
#include "waiter/waiter_platform.h"
#include "waiter/waiter_word.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/syscall.h>
#endif

#include <algorithm>
#include <thread>

extern char** environ;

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

void sendWord(const std::string& word) {
    for (std::size_t done = 0; done < word.size();) {
        const ssize_t n = ::write(kWordFd, word.data() + done, word.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += std::size_t(n);
    }
    ::close(kWordFd);
}

void sendFailure(int error) {
    sendWord(VELK_WAITER_FAILED + std::to_string(error) + '\n');
}

struct StartFailure {
    int step;
    int error;
};

// Starts argv in dir as our child, in a session of its own, its output to
// out and err; true once it runs, else failure says where it failed.
bool startChild(std::vector<std::string>& argv, const std::string& dir, int out, int err,
                pid_t& child, StartFailure& failure) {
    std::vector<char*> args;
    for (std::string& arg : argv)
        args.push_back(arg.data());
    args.push_back(nullptr);
    // Closed by a successful exec, so we read either a failure or nothing.
    int report[2];
    if (!closeOnExecPipe(report)) {
        failure = {int(StartStep::Fork), errno};
        return false;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(report[0]);
        ::setsid();
        resetInheritance();
        StartFailure failed{int(StartStep::Fork), 0};
        if (::dup2(out, 1) == 1 && ::dup2(err, 2) == 2) {
            failed.step = int(StartStep::EnterFolder);
            if (::chdir(dir.c_str()) == 0) {
                failed.step = int(StartStep::Run);
                ::execv(args[0], args.data());
            }
        }
        failed.error = errno;
        (void)!::write(report[1], &failed, sizeof failed);
        ::_exit(127);
    }
    const int forkError = errno;
    ::close(report[1]);
    if (pid < 0) {
        ::close(report[0]);
        failure = {int(StartStep::Fork), forkError};
        return false;
    }
    ssize_t n = 0;
    do {
        n = ::read(report[0], &failure, sizeof failure);
    } while (n < 0 && errno == EINTR);
    ::close(report[0]);
    if (n != ssize_t(sizeof failure)) {
        child = pid;
        return true;
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return false;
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
    std::string pending;
    bool open = true;
    static constexpr std::size_t kMostPending = 1024 * 1024;

    void add(const char* data, std::size_t size) {
        if (open)
            pending.append(data, std::min(size, kMostPending - pending.size()));
    }
    // Writes what the output takes now: a poll found it writable, and a
    // write of PIPE_BUF bytes at most then does not wait.
    void write() {
        while (open && !pending.empty()) {
            const ssize_t n =
                ::write(fd, pending.data(), std::min<std::size_t>(pending.size(), PIPE_BUF));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;
            if (n <= 0) {
                open = false; // gone (EPIPE, EIO of a closed terminal): dropped
                pending.clear();
                return;
            }
            pending.erase(0, std::size_t(n));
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
            run.output.append(buffer, std::size_t(n));
            passed.add(buffer, std::size_t(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

// Leaves the launcher's process, which waits for this one to end: the
// waiting goes on in a child that nothing has to reap. False when this is no
// waiter's start (no word pipe at 3).
bool becomeWaiter() {
    if (::fcntl(kWordFd, F_SETFD, FD_CLOEXEC) != 0)
        return false;
    // Whatever else the launcher's parent left open is not held for the game.
    closeFrom(kWordFd + 1);
    (void)::setsid();
    const pid_t child = ::fork();
    if (child < 0) {
        sendFailure(errno);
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

} // namespace

std::int64_t wallClockMs() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return std::int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

bool runEmulator(const std::vector<std::string>& start, const std::string& dir, WaitedRun& run,
                 const std::function<void(const WaitedRun&)>& ended) {
    int out[2];
    int err[2];
    if (!closeOnExecPipe(out) || !closeOnExecPipe(err)) {
        sendFailure(errno);
        return false;
    }
    // Each attempt in turn, its argument count first.
    run.startedMs = wallClockMs();
    std::string refusals;
    pid_t pid = 0;
    bool started = false;
    for (std::size_t at = 0; !started && at < start.size();) {
        const std::size_t count = std::size_t(std::strtoul(start[at].c_str(), nullptr, 10));
        if (count == 0 || count > start.size() - at - 1)
            break;
        std::vector<std::string> argv(start.begin() + std::ptrdiff_t(at) + 1,
                                      start.begin() + std::ptrdiff_t(at + 1 + count));
        at += 1 + count;
        StartFailure failure{};
        started = startChild(argv, dir, out[1], err[1], pid, failure);
        if (!started)
            refusals += ' ' + std::to_string(failure.step) + ' ' + std::to_string(failure.error);
    }
    ::close(out[1]);
    ::close(err[1]);
    if (!started) {
        ::close(out[0]);
        ::close(err[0]);
        sendWord(VELK_WAITER_REFUSED + refusals.substr(refusals.empty() ? 0 : 1) + '\n');
        return false;
    }
    sendWord(VELK_WAITER_STARTED + std::to_string(run.startedMs) + '\n');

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
            if (passed[i].open && !passed[i].pending.empty()) {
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
    run.signalled = WIFSIGNALED(status);
    run.code = run.signalled ? WTERMSIG(status) : WEXITSTATUS(status);
    ended(run);

    const std::int64_t until = wallClockMs() + 1000;
    for (Passed& output : passed) {
        while (output.open && !output.pending.empty()) {
            const std::int64_t left = until - wallClockMs();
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

void runRecorder(const std::string& program, const std::vector<std::string>& arguments,
                 const std::string& input) {
    int feed[2];
    if (!closeOnExecPipe(feed))
        return;
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    // The recorder keeps our ignored signals: a hang-up does not cut its save short.
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, feed[0], 0);
    pid_t pid = 0;
    const int spawned =
        ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(feed[0]);
    if (spawned == 0) {
        for (std::size_t done = 0; done < input.size();) {
            const ssize_t n = ::write(feed[1], input.data() + done, input.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break; // it ended early: it says why itself
            done += std::size_t(n);
        }
    }
    ::close(feed[1]);
    if (spawned == 0) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
}

int main(int argc, char** argv) {
    if (!becomeWaiter())
        return 2;
    return runWaiter(std::vector<std::string>(argv + 1, argv + argc));
}
