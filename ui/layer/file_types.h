// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// What the file chooser offers for a type given by its extension and
// description, as fits the platform.
struct FileTypes {
    QStringList filters;    // the type's filter first, then all files
    bool programs = false;  // the first filter lists programs, named or not by .exe
    bool startHere = false; // start in the current folder rather than on the desktop
};

// extension empty: all files alone.
FileTypes fileTypes(const QString& extension, const QString& description);
