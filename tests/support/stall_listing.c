// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

/* A preload library that makes one folder hang, as a network share that has
 * stopped answering does: every call a dead mount blocks, on that folder or
 * anything in it (the stat family, open, access, opendir and readdir), waits.
 * Linux only (LD_PRELOAD). Read at every call, so a test may set them as it
 * goes:
 *
 *   VELK_STALL_DIR          the folder that hangs (an absolute path; compared
 *                           as given and with its links resolved)
 *   VELK_STALL_GATE         a file: calls block while it exists and go on once
 *                           it is removed; unset, they block for good
 *   VELK_STALL_MARK         a file created when a call starts to block, so a
 *                           test knows the stall is in force
 *   VELK_STALL_ARM          a file: when set, calls block only while it
 *                           exists, so a test lists the folder first and
 *                           makes it stall later
 *   VELK_STALL_CALLS        "listing": only opendir and readdir block (a
 *                           folder that answers a lookup but not a listing)
 *   VELK_STALL_WINDOW_MARK  a file created, holding the call and its path,
 *                           when the process's main thread (the window's)
 *                           makes a call that blocks; that call then waits a
 *                           second at most, so a test fails on the mark
 *                           rather than hanging
 *
 * Plain C, no sanitizers: under AddressSanitizer its runtime comes first in
 * LD_PRELOAD and its interceptors reach these functions as the next ones. */
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#define MAX_STALLED 16

static DIR* g_stalled[MAX_STALLED];
static pthread_mutex_t g_lock = PTHREAD_MUTEX_INITIALIZER;

/* The next definition of name (the C library's, or the sanitizer's), looked
 * up once. */
#define REAL(name)                                                                                 \
    ({                                                                                             \
        static __typeof__(&name) next_;                                                            \
        if (!next_)                                                                                \
            next_ = (__typeof__(&name))dlsym(RTLD_NEXT, #name);                                    \
        next_;                                                                                     \
    })

static int underFolder(const char* path, const char* folder) {
    size_t n = strlen(folder);
    while (n > 1 && folder[n - 1] == '/')
        --n;
    return n > 0 && strncmp(path, folder, n) == 0 && (path[n] == '\0' || path[n] == '/');
}

/* Whether path (relative to dirfd) is the stalled folder or lies in it. The
 * path is not resolved itself: on a dead share that would block too. */
static int isStalledAt(int dirfd, const char* path, int listing) {
    const char* stalled = getenv("VELK_STALL_DIR");
    const char* calls = getenv("VELK_STALL_CALLS");
    const char* arm = getenv("VELK_STALL_ARM");
    if (!stalled || !*stalled || !path || !*path)
        return 0;
    if (arm && *arm && REAL(access)(arm, F_OK) != 0)
        return 0;
    if (!listing && calls && strcmp(calls, "listing") == 0)
        return 0;
    char full[PATH_MAX * 2];
    if (path[0] == '/') {
        snprintf(full, sizeof full, "%s", path);
    } else {
        char base[PATH_MAX];
        if (dirfd == AT_FDCWD) {
            if (!getcwd(base, sizeof base))
                return 0;
        } else {
            char link[64];
            snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
            const ssize_t got = readlink(link, base, sizeof base - 1);
            if (got <= 0)
                return 0;
            base[got] = '\0';
        }
        snprintf(full, sizeof full, "%s/%s", base, path);
    }
    char resolved[PATH_MAX];
    return underFolder(full, stalled) ||
           (realpath(stalled, resolved) && underFolder(full, resolved));
}

static int onMainThread(void) {
    return (pid_t)syscall(SYS_gettid) == getpid();
}

static void touch(const char* file, const char* text) {
    int (*realOpen)(const char*, int, ...) = REAL(open);
    const int fd = realOpen(file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    if (text && write(fd, text, strlen(text)) < 0) {
        /* the mark's presence is what counts */
    }
    close(fd);
}

static void stall(const char* call, const char* path) {
    const int saved = errno;
    const char* gate = getenv("VELK_STALL_GATE");
    const char* mark = getenv("VELK_STALL_MARK");
    const char* windowMark = getenv("VELK_STALL_WINDOW_MARK");
    int (*realAccess)(const char*, int) = REAL(access);
    int bounded = 0;
    if (mark && *mark)
        touch(mark, NULL);
    if (windowMark && *windowMark && onMainThread()) {
        char line[PATH_MAX + 64];
        snprintf(line, sizeof line, "%s %s\n", call, path ? path : "");
        touch(windowMark, line);
        bounded = 1;
    }
    const struct timespec step = {0, 20 * 1000 * 1000};
    for (int steps = 0; !bounded || steps < 50; ++steps) {
        if (gate && *gate && realAccess(gate, F_OK) != 0)
            break;
        nanosleep(&step, NULL);
    }
    errno = saved;
}

static void stallAt(const char* call, int dirfd, const char* path) {
    if (isStalledAt(dirfd, path, 0))
        stall(call, path);
}

/* The stat family. */
int stat(const char* path, struct stat* st) {
    stallAt("stat", AT_FDCWD, path);
    return REAL(stat)(path, st);
}
int lstat(const char* path, struct stat* st) {
    stallAt("lstat", AT_FDCWD, path);
    return REAL(lstat)(path, st);
}
int stat64(const char* path, struct stat64* st) {
    stallAt("stat64", AT_FDCWD, path);
    return REAL(stat64)(path, st);
}
int lstat64(const char* path, struct stat64* st) {
    stallAt("lstat64", AT_FDCWD, path);
    return REAL(lstat64)(path, st);
}
int fstatat(int dirfd, const char* path, struct stat* st, int flags) {
    stallAt("fstatat", dirfd, path);
    return REAL(fstatat)(dirfd, path, st, flags);
}
int fstatat64(int dirfd, const char* path, struct stat64* st, int flags) {
    stallAt("fstatat64", dirfd, path);
    return REAL(fstatat64)(dirfd, path, st, flags);
}
int statx(int dirfd, const char* path, int flags, unsigned int mask, struct statx* st) {
    stallAt("statx", dirfd, path);
    return REAL(statx)(dirfd, path, flags, mask, st);
}

/* open and access. */
static mode_t modeOf(int flags, va_list args) {
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? (mode_t)va_arg(args, int) : 0;
}
int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    stallAt("open", AT_FDCWD, path);
    return REAL(open)(path, flags, mode);
}
int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    stallAt("open64", AT_FDCWD, path);
    return REAL(open64)(path, flags, mode);
}
int openat(int dirfd, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    stallAt("openat", dirfd, path);
    return REAL(openat)(dirfd, path, flags, mode);
}
int openat64(int dirfd, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    stallAt("openat64", dirfd, path);
    return REAL(openat64)(dirfd, path, flags, mode);
}
int access(const char* path, int how) {
    stallAt("access", AT_FDCWD, path);
    return REAL(access)(path, how);
}
int faccessat(int dirfd, const char* path, int how, int flags) {
    stallAt("faccessat", dirfd, path);
    return REAL(faccessat)(dirfd, path, how, flags);
}
int euidaccess(const char* path, int how) {
    stallAt("euidaccess", AT_FDCWD, path);
    return REAL(euidaccess)(path, how);
}

/* The listing: opendir remembers the folder, and readdir blocks on it (in
 * "listing" mode as in any other). */
static int isStalledDir(DIR* d) {
    int found = 0;
    pthread_mutex_lock(&g_lock);
    for (int i = 0; i < MAX_STALLED; ++i)
        found |= g_stalled[i] == d;
    pthread_mutex_unlock(&g_lock);
    return found;
}

static void forget(DIR* d) {
    pthread_mutex_lock(&g_lock);
    for (int i = 0; i < MAX_STALLED; ++i) {
        if (g_stalled[i] == d)
            g_stalled[i] = NULL;
    }
    pthread_mutex_unlock(&g_lock);
}

DIR* opendir(const char* path) {
    stallAt("opendir", AT_FDCWD, path);
    DIR* d = REAL(opendir)(path);
    if (d && isStalledAt(AT_FDCWD, path, 1)) {
        pthread_mutex_lock(&g_lock);
        for (int i = 0; i < MAX_STALLED; ++i) {
            if (!g_stalled[i]) {
                g_stalled[i] = d;
                break;
            }
        }
        pthread_mutex_unlock(&g_lock);
    }
    return d;
}

struct dirent* readdir(DIR* d) {
    if (isStalledDir(d)) {
        stall("readdir", NULL);
        forget(d); /* once released, the listing runs on */
    }
    return REAL(readdir)(d);
}

struct dirent64* readdir64(DIR* d) {
    if (isStalledDir(d)) {
        stall("readdir64", NULL);
        forget(d);
    }
    return REAL(readdir64)(d);
}

int closedir(DIR* d) {
    forget(d);
    return REAL(closedir)(d);
}
