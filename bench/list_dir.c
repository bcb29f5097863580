// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

/* The floor of any listing of a folder: its entries read one by one
 * (readdir), nothing kept, their number printed. bench_suggest measures
 * `velk --launch` against it.
 *
 *   bench_list_dir DIR */

#include <dirent.h>
#include <stdio.h>

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    DIR* dir = opendir(argv[1]);
    if (!dir)
        return 1;
    long entries = 0;
    while (readdir(dir))
        ++entries;
    closedir(dir);
    printf("%ld\n", entries);
    return 0;
}
