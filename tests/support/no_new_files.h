// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Makes folder refuse new files for as long as this object lives, while the
// files already in it stay writable: an emulator folder the user may write
// vx.ini in but not add files to. Windows only.
//
// Under wine, which ignores access-control lists and runs here as root, the
// Unix immutable flag of the folder does it (chattr +i, which binds root
// too): creating a file there then fails with "Access denied", as in a real
// folder of that kind, and the files in it stay writable. Elsewhere (Windows
// itself, a file system without the flag) ready() is false, with the reason
// in why().
class NoNewFiles {
public:
    explicit NoNewFiles(const QString& folder);
    ~NoNewFiles();
    NoNewFiles(const NoNewFiles&) = delete;
    NoNewFiles& operator=(const NoNewFiles&) = delete;

    bool ready() const { return why_.isEmpty(); }
    QString why() const { return why_; }

private:
    QString folder_;
    QString unixFolder_; // set once the flag may be on
    QString why_;
};
