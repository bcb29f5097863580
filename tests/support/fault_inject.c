// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

/* A preload library that makes the Nth call of one kind fail on chosen files,
 * to see what a program does when any single read, write, sync, close or
 * rename goes wrong. Linux only (LD_PRELOAD).
 *
 *   VELK_FAULT_FILES   colon-separated patterns (fnmatch) for the files that
 *                      count: a pattern with a '/' is matched against the
 *                      whole path as given, any other against its last part,
 *                      e.g. "vx.ini:*.pti:.velk-save-*"
 *   VELK_FAULT_CALL    the kind of call to fail: open, read, write, fsync,
 *                      fdatasync, close, rename, fchown, fchmod, ftruncate,
 *                      fallocate, flock, unlink, mkdir, fstat, lstat (each
 *                      covers its variants: openat, pread, pwrite, renameat,
 *                      unlinkat, mkdirat, fstat64, lstat64, ...)
 *   VELK_FAULT_NTH     which call of that kind fails (1 is the first); 0 or
 *                      unset fails none, to count
 *   VELK_FAULT_ERRNO   the error it fails with (default EIO)
 *   VELK_FAULT_TIMES   how many calls of that kind fail from the Nth on
 *                      (default 1; 0: every one from the Nth on, as a disk
 *                      that stays full)
 *   VELK_FAULT_SHORT   "1": the Nth write writes half its bytes and answers
 *                      that, and the write after it fails, as a disk that
 *                      fills part way does
 *   VELK_FAULT_KILL    "before" or "after": the Nth call does not fail but
 *                      the program is killed (SIGKILL) right before that
 *                      call, or right after it has been made, as a kill -9
 *                      or a crash at that instant would
 *   VELK_FAULT_DELAY   milliseconds: the calls chosen as above do not fail
 *                      but are made that much later, as on a slow disk
 *   VELK_FAULT_MARK    a file created when the first chosen call is made
 *                      to fail or wait, so a test knows the program is there
 *   VELK_FAULT_REPORT  a file that gets one line per kind at exit:
 *                      "<kind> <calls on the chosen files>", then
 *                      "hit <1 when the fault was made, else 0>"
 *   VELK_FAULT_IN      the first argument of the program that acts, when it
 *                      is not the first to load us: "--record-play"
 *                      for the record of a run, which the waiter starts
 *   VELK_FAULT_SITES   "1": the report also gets a line per call on the
 *                      chosen files, "site <kind> <nth> <site>", where site
 *                      is a hash of the file's last name (or of the pattern
 *                      it matched, when that ends in '*') and of the call's
 *                      stack (each frame as its module and offset, so the
 *                      same in every run): calls from one place in the code
 *                      on one file share it, to fail each place once
 *
 * A failing close really closes the descriptor first, as the system does.
 * Only the first program that loads the library with these settings acts on
 * them; the programs it starts (which inherit LD_PRELOAD) pass every call
 * through. Under AddressSanitizer its runtime must come first in LD_PRELOAD;
 * its interceptors then reach these functions as the next definition.
 *
 * Plain C, no sanitizers: it runs before and beneath the program. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <execinfo.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <pthread.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

enum Kind {
    K_OPEN,
    K_READ,
    K_WRITE,
    K_FSYNC,
    K_FDATASYNC,
    K_CLOSE,
    K_RENAME,
    K_FCHOWN,
    K_FCHMOD,
    K_FTRUNCATE,
    K_FALLOCATE,
    K_FLOCK,
    K_UNLINK,
    K_MKDIR,
    K_FSTAT,
    K_LSTAT,
    K_COUNT
};
static const char* const kKindNames[K_COUNT] = {
    "open",   "read",      "write",     "fsync", "fdatasync", "close", "rename", "fchown",
    "fchmod", "ftruncate", "fallocate", "flock", "unlink",    "mkdir", "fstat",  "lstat"};

#define MAX_TRACKED_FD 4096
#define MAX_PATTERNS 16

static int g_active;
static char* g_patterns[MAX_PATTERNS];
static int g_patternCount;
static int g_failKind = -1;
static long g_failNth;
static long g_failTimes = 1;
static int g_failErrno = EIO;
static int g_short;
static int g_shortPending; /* the write after a short one fails */
static int g_hit;
static int g_kill;     /* 1: kill before the chosen call, 2: after it */
static long g_delayMs; /* the chosen calls wait, then go on */
static const char* g_mark;
static __thread int g_killAfter;
static long g_counts[K_COUNT];
static unsigned char g_tracked[MAX_TRACKED_FD];
static const char* g_report;
static int g_sites;
#define MAX_SITES 4096
static struct {
    int kind;
    long nth;
    unsigned long long site;
} g_siteLog[MAX_SITES];
static int g_siteCount;
static pthread_mutex_t g_lock = PTHREAD_MUTEX_INITIALIZER;

#define REAL(name) real_##name
#define DECLARE_REAL(ret, name, ...) static ret (*real_##name)(__VA_ARGS__)
DECLARE_REAL(int, open, const char*, int, ...);
DECLARE_REAL(int, open64, const char*, int, ...);
DECLARE_REAL(int, openat, int, const char*, int, ...);
DECLARE_REAL(int, openat64, int, const char*, int, ...);
DECLARE_REAL(int, __open_2, const char*, int);
DECLARE_REAL(int, __open64_2, const char*, int);
DECLARE_REAL(ssize_t, read, int, void*, size_t);
DECLARE_REAL(ssize_t, pread, int, void*, size_t, off_t);
DECLARE_REAL(ssize_t, pread64, int, void*, size_t, off_t);
DECLARE_REAL(ssize_t, write, int, const void*, size_t);
DECLARE_REAL(ssize_t, pwrite, int, const void*, size_t, off_t);
DECLARE_REAL(ssize_t, pwrite64, int, const void*, size_t, off_t);
DECLARE_REAL(int, fsync, int);
DECLARE_REAL(int, fdatasync, int);
DECLARE_REAL(int, close, int);
DECLARE_REAL(int, rename, const char*, const char*);
DECLARE_REAL(int, renameat, int, const char*, int, const char*);
DECLARE_REAL(int, renameat2, int, const char*, int, const char*, unsigned);
DECLARE_REAL(int, fchown, int, uid_t, gid_t);
DECLARE_REAL(int, fchmod, int, mode_t);
DECLARE_REAL(int, ftruncate, int, off_t);
DECLARE_REAL(int, ftruncate64, int, off_t);
DECLARE_REAL(int, fallocate, int, int, off_t, off_t);
DECLARE_REAL(int, fallocate64, int, int, off_t, off_t);
DECLARE_REAL(int, flock, int, int);
DECLARE_REAL(int, unlink, const char*);
DECLARE_REAL(int, unlinkat, int, const char*, int);
DECLARE_REAL(int, mkdir, const char*, mode_t);
DECLARE_REAL(int, mkdirat, int, const char*, mode_t);
DECLARE_REAL(int, fstat, int, struct stat*);
DECLARE_REAL(int, fstat64, int, struct stat64*);
DECLARE_REAL(int, lstat, const char*, struct stat*);
DECLARE_REAL(int, lstat64, const char*, struct stat64*);

static void* next(const char* name) {
    return dlsym(RTLD_NEXT, name);
}

static void resolveAll(void) {
#define RESOLVE(name) real_##name = next(#name)
    RESOLVE(open);
    RESOLVE(open64);
    RESOLVE(openat);
    RESOLVE(openat64);
    RESOLVE(__open_2);
    RESOLVE(__open64_2);
    RESOLVE(read);
    RESOLVE(pread);
    RESOLVE(pread64);
    RESOLVE(write);
    RESOLVE(pwrite);
    RESOLVE(pwrite64);
    RESOLVE(fsync);
    RESOLVE(fdatasync);
    RESOLVE(close);
    RESOLVE(rename);
    RESOLVE(renameat);
    RESOLVE(renameat2);
    RESOLVE(fchown);
    RESOLVE(fchmod);
    RESOLVE(ftruncate);
    RESOLVE(ftruncate64);
    RESOLVE(fallocate);
    RESOLVE(fallocate64);
    RESOLVE(flock);
    RESOLVE(unlink);
    RESOLVE(unlinkat);
    RESOLVE(mkdir);
    RESOLVE(mkdirat);
    RESOLVE(fstat);
    RESOLVE(fstat64);
    RESOLVE(lstat);
    RESOLVE(lstat64);
#undef RESOLVE
}

/* Calls may come before our constructor has run (other libraries' own). */
static void ready(void) {
    if (!real_close)
        resolveAll();
}

static void writeReport(void) {
    if (!g_active || !g_report || !*g_report)
        return;
    char text[1024];
    int used = 0;
    for (int k = 0; k < K_COUNT; ++k)
        used += snprintf(text + used, sizeof text - (size_t)used, "%s %ld\n", kKindNames[k],
                         g_counts[k]);
    used += snprintf(text + used, sizeof text - (size_t)used, "hit %d\n", g_hit);
    const int fd = real_open(g_report, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    (void)!real_write(fd, text, (size_t)used);
    for (int i = 0; i < g_siteCount; ++i) {
        const int n = snprintf(text, sizeof text, "site %s %ld %llx\n",
                               kKindNames[g_siteLog[i].kind], g_siteLog[i].nth, g_siteLog[i].site);
        (void)!real_write(fd, text, (size_t)n);
    }
    real_close(fd);
}

static unsigned long long hashBytes(unsigned long long hash, const void* data, size_t size) {
    const unsigned char* bytes = data;
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ bytes[i]) * 1099511628211ULL;
    return hash;
}

/* The place of a call: the file's last name and the stack, each frame as
 * its module's name and its offset in it (the same in every run, whatever
 * the addresses the modules were loaded at). */
static unsigned long long siteOf(unsigned long long nameHash) {
    unsigned long long hash = nameHash;
    void* frames[40];
    const int depth = backtrace(frames, 40);
    for (int i = 0; i < depth; ++i) {
        Dl_info info;
        if (dladdr(frames[i], &info) && info.dli_fname) {
            const char* slash = strrchr(info.dli_fname, '/');
            const char* module = slash ? slash + 1 : info.dli_fname;
            const unsigned long offset =
                (unsigned long)((const char*)frames[i] - (const char*)info.dli_fbase);
            hash = hashBytes(hash, module, strlen(module));
            hash = hashBytes(hash, &offset, sizeof offset);
        }
    }
    return hash;
}

__attribute__((constructor)) static void setUp(void) {
    resolveAll();
    /* The first program to load us acts; what it starts passes through. */
    char self[32];
    snprintf(self, sizeof self, "%ld", (long)getpid());
    const char* owner = getenv("VELK_FAULT_OWNER");
    if (owner && strcmp(owner, self) != 0)
        return;
    const char* in = getenv("VELK_FAULT_IN");
    if (in && *in) {
        char args[4096] = {0};
        const int fd = real_open("/proc/self/cmdline", O_RDONLY | O_CLOEXEC, 0);
        ssize_t n = fd >= 0 ? real_read(fd, args, sizeof args - 1) : -1;
        if (fd >= 0)
            real_close(fd);
        const size_t first = n > 0 ? strlen(args) + 1 : 0;
        if (n <= 0 || first >= (size_t)n || strcmp(args + first, in) != 0)
            return;
    }
    setenv("VELK_FAULT_OWNER", self, 1);
    g_active = 1;

    const char* files = getenv("VELK_FAULT_FILES");
    if (files && *files) {
        char* copy = strdup(files);
        for (char *save = NULL, *part = strtok_r(copy, ":", &save);
             part && g_patternCount < MAX_PATTERNS; part = strtok_r(NULL, ":", &save))
            g_patterns[g_patternCount++] = part;
    }
    const char* call = getenv("VELK_FAULT_CALL");
    for (int k = 0; call && k < K_COUNT; ++k) {
        if (strcmp(call, kKindNames[k]) == 0)
            g_failKind = k;
    }
    const char* nth = getenv("VELK_FAULT_NTH");
    g_failNth = nth ? atol(nth) : 0;
    const char* times = getenv("VELK_FAULT_TIMES");
    if (times)
        g_failTimes = atol(times);
    const char* err = getenv("VELK_FAULT_ERRNO");
    if (err && atoi(err) > 0)
        g_failErrno = atoi(err);
    const char* shortWrite = getenv("VELK_FAULT_SHORT");
    g_short = shortWrite && strcmp(shortWrite, "1") == 0;
    const char* kill = getenv("VELK_FAULT_KILL");
    g_kill = !kill ? 0 : strcmp(kill, "before") == 0 ? 1 : strcmp(kill, "after") == 0 ? 2 : 0;
    const char* delay = getenv("VELK_FAULT_DELAY");
    g_delayMs = delay ? atol(delay) : 0;
    g_mark = getenv("VELK_FAULT_MARK");
    g_report = getenv("VELK_FAULT_REPORT");
    const char* sites = getenv("VELK_FAULT_SITES");
    g_sites = sites && strcmp(sites, "1") == 0;
    if (g_sites) {
        /* Loads the unwinder now, not inside the first call it is asked about. */
        void* frame;
        backtrace(&frame, 1);
    }
    atexit(writeReport);
}

/* The last name of the chosen file the calling thread's call is on, hashed,
 * for the site of that call. */
static __thread unsigned long long g_nameHash;
static unsigned long long g_fdNameHash[MAX_TRACKED_FD];

static int pathChosen(const char* path) {
    if (!g_active || !path)
        return 0;
    const char* slash = strrchr(path, '/');
    const char* base = slash ? slash + 1 : path;
    for (int i = 0; i < g_patternCount; ++i) {
        const char* subject = strchr(g_patterns[i], '/') ? path : base;
        if (fnmatch(g_patterns[i], subject, 0) == 0) {
            /* A pattern that ends in '*' names files of made-up names
             * (".velk-save-*"): the pattern stands for them all. */
            const size_t length = strlen(g_patterns[i]);
            const char* name = g_patterns[i][length - 1] == '*' ? g_patterns[i] : base;
            g_nameHash = hashBytes(14695981039346656037ULL, name, strlen(name));
            return 1;
        }
    }
    return 0;
}

static int fdChosen(int fd) {
    const int chosen = g_active && fd >= 0 && fd < MAX_TRACKED_FD && g_tracked[fd];
    if (chosen)
        g_nameHash = g_fdNameHash[fd];
    return chosen;
}

/* Called right after pathChosen() answered chosen for the file fd is on. */
static void track(int fd, int chosen) {
    if (fd >= 0 && fd < MAX_TRACKED_FD) {
        g_tracked[fd] = (unsigned char)chosen;
        g_fdNameHash[fd] = chosen ? g_nameHash : 0;
    }
}

/* Counts a call of kind on a chosen file and answers whether it must fail;
 * first tells whether it is the first to fail. */
static int shouldFailCounting(enum Kind kind, int* first) {
    const unsigned long long site = g_sites ? siteOf(g_nameHash) : 0;
    pthread_mutex_lock(&g_lock);
    const long n = ++g_counts[kind];
    if (g_sites && g_siteCount < MAX_SITES) {
        g_siteLog[g_siteCount].kind = (int)kind;
        g_siteLog[g_siteCount].nth = n;
        g_siteLog[g_siteCount].site = site;
        ++g_siteCount;
    }
    *first = n == g_failNth;
    const int fail = (int)kind == g_failKind && g_failNth > 0 && n >= g_failNth &&
                     (g_failTimes <= 0 || n < g_failNth + g_failTimes);
    const int marks = fail && !g_hit && g_mark && *g_mark;
    if (fail)
        g_hit = 1;
    pthread_mutex_unlock(&g_lock);
    if (marks) {
        const int fd = real_open(g_mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0)
            real_close(fd);
    }
    if (fail && g_delayMs > 0) {
        const struct timespec wait = {g_delayMs / 1000, (g_delayMs % 1000) * 1000000L};
        nanosleep(&wait, NULL);
        return 0;
    }
    if (fail && g_kill == 1)
        raise(SIGKILL);
    if (fail && g_kill == 2) {
        g_killAfter = 1; /* the call is made; afterCall() kills */
        return 0;
    }
    return fail;
}

/* Every interceptor passes its real call's result through this. */
static void afterCall(void) {
    if (g_killAfter)
        raise(SIGKILL);
}

#define AFTER(type, call)                                                                          \
    do {                                                                                           \
        const type result_ = call;                                                                 \
        const int saved_ = errno;                                                                  \
        afterCall();                                                                               \
        errno = saved_;                                                                            \
        return result_;                                                                            \
    } while (0)

static int shouldFail(enum Kind kind) {
    int first;
    return shouldFailCounting(kind, &first);
}

static int failWith(void) {
    errno = g_failErrno;
    return -1;
}

/* ---- open ---- */

static mode_t modeArg(int flags, va_list args) {
    return (flags & O_CREAT) || (flags & __O_TMPFILE) == __O_TMPFILE ? va_arg(args, mode_t) : 0;
}

#define OPEN_BODY(call)                                                                            \
    ready();                                                                                       \
    const int chosen = pathChosen(path);                                                           \
    if (chosen && shouldFail(K_OPEN))                                                              \
        return failWith();                                                                         \
    const int fd = call;                                                                           \
    track(fd, chosen);                                                                             \
    AFTER(int, fd);

int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeArg(flags, args);
    va_end(args);
    OPEN_BODY(real_open(path, flags, mode))
}

int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeArg(flags, args);
    va_end(args);
    OPEN_BODY(real_open64(path, flags, mode))
}

int openat(int dirfd, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeArg(flags, args);
    va_end(args);
    OPEN_BODY(real_openat(dirfd, path, flags, mode))
}

int openat64(int dirfd, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeArg(flags, args);
    va_end(args);
    OPEN_BODY(real_openat64(dirfd, path, flags, mode))
}

int __open_2(const char* path, int flags) {
    OPEN_BODY(real___open_2(path, flags))
}

int __open64_2(const char* path, int flags){OPEN_BODY(real___open64_2(path, flags))}

/* ---- read ---- */

ssize_t read(int fd, void* buf, size_t count) {
    ready();
    if (fdChosen(fd) && shouldFail(K_READ))
        return failWith();
    AFTER(ssize_t, real_read(fd, buf, count));
}

ssize_t pread(int fd, void* buf, size_t count, off_t offset) {
    ready();
    if (fdChosen(fd) && shouldFail(K_READ))
        return failWith();
    AFTER(ssize_t, real_pread(fd, buf, count, offset));
}

ssize_t pread64(int fd, void* buf, size_t count, off_t offset) {
    ready();
    if (fdChosen(fd) && shouldFail(K_READ))
        return failWith();
    AFTER(ssize_t, real_pread64(fd, buf, count, offset));
}

/* ---- write: a fault may be a short write followed by a failing one ---- */

static int writeFault(int fd, size_t count, size_t* shortCount) {
    *shortCount = 0;
    if (!fdChosen(fd))
        return 0;
    pthread_mutex_lock(&g_lock);
    const int pending = g_shortPending;
    g_shortPending = 0;
    pthread_mutex_unlock(&g_lock);
    if (pending)
        return 1;
    int first;
    if (!shouldFailCounting(K_WRITE, &first))
        return 0;
    /* Only the first failing write is short; any later ones fail outright. */
    if (g_short && first && count > 1) {
        *shortCount = count / 2;
        g_shortPending = 1;
        return 0;
    }
    return 1;
}

ssize_t write(int fd, const void* buf, size_t count) {
    ready();
    size_t shortCount;
    if (writeFault(fd, count, &shortCount))
        return failWith();
    AFTER(ssize_t, real_write(fd, buf, shortCount ? shortCount : count));
}

ssize_t pwrite(int fd, const void* buf, size_t count, off_t offset) {
    ready();
    size_t shortCount;
    if (writeFault(fd, count, &shortCount))
        return failWith();
    AFTER(ssize_t, real_pwrite(fd, buf, shortCount ? shortCount : count, offset));
}

ssize_t pwrite64(int fd, const void* buf, size_t count, off_t offset) {
    ready();
    size_t shortCount;
    if (writeFault(fd, count, &shortCount))
        return failWith();
    AFTER(ssize_t, real_pwrite64(fd, buf, shortCount ? shortCount : count, offset));
}

/* ---- the rest, by descriptor or by name ---- */

int fsync(int fd) {
    ready();
    if (fdChosen(fd) && shouldFail(K_FSYNC))
        return failWith();
    AFTER(int, real_fsync(fd));
}

int fdatasync(int fd) {
    ready();
    if (fdChosen(fd) && shouldFail(K_FDATASYNC))
        return failWith();
    AFTER(int, real_fdatasync(fd));
}

int close(int fd) {
    ready();
    const int chosen = fdChosen(fd);
    track(fd, 0);
    const int fail = chosen && shouldFail(K_CLOSE);
    const int result = real_close(fd);
    afterCall();
    return fail ? failWith() : result;
}

int rename(const char* from, const char* to) {
    ready();
    if ((pathChosen(from) || pathChosen(to)) && shouldFail(K_RENAME))
        return failWith();
    AFTER(int, real_rename(from, to));
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
    ready();
    if ((pathChosen(from) || pathChosen(to)) && shouldFail(K_RENAME))
        return failWith();
    AFTER(int, real_renameat(fromDir, from, toDir, to));
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
    ready();
    if ((pathChosen(from) || pathChosen(to)) && shouldFail(K_RENAME))
        return failWith();
    AFTER(int, real_renameat2(fromDir, from, toDir, to, flags));
}

int fchown(int fd, uid_t owner, gid_t group) {
    ready();
    if (fdChosen(fd) && shouldFail(K_FCHOWN))
        return failWith();
    AFTER(int, real_fchown(fd, owner, group));
}

int fchmod(int fd, mode_t mode) {
    ready();
    if (fdChosen(fd) && shouldFail(K_FCHMOD))
        return failWith();
    AFTER(int, real_fchmod(fd, mode));
}

int ftruncate(int fd, off_t length) {
    ready();
    if (fdChosen(fd) && shouldFail(K_FTRUNCATE))
        return failWith();
    AFTER(int, real_ftruncate(fd, length));
}

int ftruncate64(int fd, off_t length) {
    ready();
    if (fdChosen(fd) && shouldFail(K_FTRUNCATE))
        return failWith();
    AFTER(int, real_ftruncate64(fd, length));
}

int fallocate(int fd, int mode, off_t offset, off_t length) {
    ready();
    if (fdChosen(fd) && shouldFail(K_FALLOCATE))
        return failWith();
    AFTER(int, real_fallocate(fd, mode, offset, length));
}

int fallocate64(int fd, int mode, off_t offset, off_t length) {
    ready();
    if (fdChosen(fd) && shouldFail(K_FALLOCATE))
        return failWith();
    AFTER(int, real_fallocate64(fd, mode, offset, length));
}

int flock(int fd, int operation) {
    ready();
    if (fdChosen(fd) && shouldFail(K_FLOCK))
        return failWith();
    AFTER(int, real_flock(fd, operation));
}

int unlink(const char* path) {
    ready();
    if (pathChosen(path) && shouldFail(K_UNLINK))
        return failWith();
    AFTER(int, real_unlink(path));
}

int unlinkat(int dirfd, const char* path, int flags) {
    ready();
    if (pathChosen(path) && shouldFail(K_UNLINK))
        return failWith();
    AFTER(int, real_unlinkat(dirfd, path, flags));
}

int mkdir(const char* path, mode_t mode) {
    ready();
    if (pathChosen(path) && shouldFail(K_MKDIR))
        return failWith();
    AFTER(int, real_mkdir(path, mode));
}

int mkdirat(int dirfd, const char* path, mode_t mode) {
    ready();
    if (pathChosen(path) && shouldFail(K_MKDIR))
        return failWith();
    AFTER(int, real_mkdirat(dirfd, path, mode));
}

int fstat(int fd, struct stat* st) {
    ready();
    if (fdChosen(fd) && shouldFail(K_FSTAT))
        return failWith();
    return real_fstat(fd, st);
}

int fstat64(int fd, struct stat64* st) {
    ready();
    if (fdChosen(fd) && shouldFail(K_FSTAT))
        return failWith();
    return real_fstat64(fd, st);
}

int lstat(const char* path, struct stat* st) {
    ready();
    if (pathChosen(path) && shouldFail(K_LSTAT))
        return failWith();
    return real_lstat(path, st);
}

int lstat64(const char* path, struct stat64* st) {
    ready();
    if (pathChosen(path) && shouldFail(K_LSTAT))
        return failWith();
    return real_lstat64(path, st);
}
