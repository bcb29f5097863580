/* A preload library that makes listing one folder hang, as a network share
 * that has stopped answering does: readdir on that folder blocks. Linux only
 * (LD_PRELOAD). Read at every opendir, so a test may set them as it goes:
 *
 *   VELK_STALL_DIR   the folder whose listing blocks (compared after
 *                    resolving links, so any spelling of it counts)
 *   VELK_STALL_GATE  a file: the listing blocks while it exists and goes on
 *                    once it is removed; unset, it blocks for good
 *   VELK_STALL_MARK  a file created when a listing starts to block, so a test
 *                    knows the stall is in force
 *
 * Plain C, no sanitizers: under AddressSanitizer its runtime comes first in
 * LD_PRELOAD and its interceptors reach these functions as the next ones. */
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#define MAX_STALLED 16

static DIR* g_stalled[MAX_STALLED];
static pthread_mutex_t g_lock = PTHREAD_MUTEX_INITIALIZER;

static DIR* (*real_opendir)(const char*);
static struct dirent* (*real_readdir)(DIR*);
static struct dirent64* (*real_readdir64)(DIR*);
static int (*real_closedir)(DIR*);

static void resolve(void) {
    if (!real_opendir) {
        real_opendir = (DIR * (*)(const char*)) dlsym(RTLD_NEXT, "opendir");
        real_readdir = (struct dirent * (*)(DIR*)) dlsym(RTLD_NEXT, "readdir");
        real_readdir64 = (struct dirent64 * (*)(DIR*)) dlsym(RTLD_NEXT, "readdir64");
        real_closedir = (int (*)(DIR*))dlsym(RTLD_NEXT, "closedir");
    }
}

static int isStalledPath(const char* path) {
    const char* stalled = getenv("VELK_STALL_DIR");
    char a[PATH_MAX], b[PATH_MAX];
    if (!stalled || !*stalled || !realpath(path, a) || !realpath(stalled, b))
        return 0;
    return strcmp(a, b) == 0;
}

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

static void stall(void) {
    const char* gate = getenv("VELK_STALL_GATE");
    const char* mark = getenv("VELK_STALL_MARK");
    if (mark && *mark) {
        int fd = open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0)
            close(fd);
    }
    const struct timespec step = {0, 20 * 1000 * 1000};
    for (;;) {
        if (gate && *gate && access(gate, F_OK) != 0)
            return;
        nanosleep(&step, NULL);
    }
}

DIR* opendir(const char* path) {
    resolve();
    DIR* d = real_opendir(path);
    if (d && isStalledPath(path)) {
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
    resolve();
    if (isStalledDir(d)) {
        stall();
        forget(d); /* once released, the listing runs on */
    }
    return real_readdir(d);
}

struct dirent64* readdir64(DIR* d) {
    resolve();
    if (isStalledDir(d)) {
        stall();
        forget(d);
    }
    return real_readdir64(d);
}

int closedir(DIR* d) {
    resolve();
    forget(d);
    return real_closedir(d);
}
