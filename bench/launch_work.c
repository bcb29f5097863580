// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

/* The file work of one `velk --launch`, written plainly in C as the floor it
 * is measured against: read vx.ini, save the game's profile and vx.ini each
 * through a new file that is synced and renamed over the old one (the folder
 * synced after), then start /bin/true without waiting for it.
 *
 *   bench_launch_work PROFILE */

#define _GNU_SOURCE
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

extern char** environ;

static char contents[1 << 16];
static ssize_t length;

static int syncFolder(const char* folder) {
    const int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const int ok = fsync(fd);
    close(fd);
    return ok;
}

static int save(const char* folder, const char* name) {
    char target[4096], temp[4096];
    snprintf(target, sizeof target, "%s/%s", folder, name);
    snprintf(temp, sizeof temp, "%s/.save-%d", folder, (int)getpid());
    const int fd = open(temp, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return -1;
    if (write(fd, contents, (size_t)length) != length || fsync(fd) != 0) {
        close(fd);
        unlink(temp);
        return -1;
    }
    close(fd);
    if (rename(temp, target) != 0)
        return -1;
    return syncFolder(folder);
}

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    const int fd = open("vx.ini", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 3;
    length = read(fd, contents, sizeof contents);
    close(fd);
    if (length < 0)
        return 3;
    if (save("VELKcfg", argv[1]) != 0 || save(".", "vx.ini") != 0)
        return 6;
    char* const args[] = {"/bin/true", NULL};
    pid_t pid;
    return posix_spawn(&pid, "/bin/true", NULL, NULL, args, environ) == 0 ? 0 : 7;
}
