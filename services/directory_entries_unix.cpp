// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/directory_entries.h"

#include "core/io_result.h"

#include <dirent.h>

#include <cerrno>
#include <cstring>

DirectoryListing directoryEntries(const QByteArray& dir,
                                  const std::function<bool(QByteArrayView name)>& keep,
                                  const std::atomic<bool>* cancelled) {
    DirectoryListing listing;
    NameList& names = listing.names;
    DIR* d = opendir(dir.constData());
    if (!d) {
        listing.fail(Done::No, IoResult::fromErrno(errno).reason());
        return listing;
    }
    // readdir alone: the name is all a match needs, so no stat per entry.
    while (const dirent* e = readdir(d)) {
        if (cancelled && cancelled->load(std::memory_order_relaxed))
            break;
        const char* name = e->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        const QByteArrayView view(name, qsizetype(std::strlen(name)));
        if (keep(view))
            names.append(view);
    }
    closedir(d);
    return listing;
}
