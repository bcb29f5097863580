// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/name_list.h"
#include "services/answer.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <atomic>
#include <functional>

// The names of the entries of one directory (not its sub-directories' contents),
// in the order the file system reports them, as the file system's own bytes.
// Only names for which keep() answers true are collected; keep() sees every
// entry but "." and "..", files and sub-directories alike, and nothing is
// looked up per entry beyond its name. A directory that cannot be read gives
// an empty list and fails with the system's reason. The names share one
// buffer (core/name_list.h), so a large folder's listing costs few
// allocations. dir is a path as the settings hold it (core/file_name.h); the
// names are file names as the launcher holds them. Once cancelled is set
// (when given), the listing stops at the next entry with what it has.
struct ListedNames {
    NameList names;
};
using DirectoryListing = Answer<Done, ListedNames>;
DirectoryListing directoryEntries(const QByteArray& dir,
                                  const std::function<bool(QByteArrayView name)>& keep,
                                  const std::atomic<bool>* cancelled = nullptr);
