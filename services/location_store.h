// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/io_result.h"
#include "services/answer.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Where the emulator executable lives, remembered between runs. On Windows this
// is the registry value Software\VELK\exe_path, written under
// HKEY_CURRENT_USER and read from there first, then from HKEY_LOCAL_MACHINE
// (its 64-bit view, then its 32-bit one), an empty or non-text value counting
// as none; elsewhere a per-user store in the user's configuration directory.
//
// Tests keep their own store through the environment, which a launcher they
// start inherits: XDG_CONFIG_HOME names the configuration directory, and on
// Windows VELK_REGISTRY_PARENT names the key that stands for "Software" in
// both hives. tests/support/store_sandbox.h sets both.

enum class LocationReadOutcome {
    Found,        // path holds the stored location
    StoreMissing, // the store does not exist or cannot be read (the system's reason, when known)
    ValueMissing, // the store exists without "exe_path"
};

struct StoredLocation {
    QByteArray path;
};
using LocationRead = Answer<LocationReadOutcome, StoredLocation>;

LocationRead readEmulatorLocation();
// Saved, or the system's reason why the store could not be opened or made,
// or the value not written.
IoResult saveEmulatorLocation(QByteArrayView path);

// The texts that name the store where it lives on this platform: a start-up
// that finds no location, the caption of that box (a first start with nothing
// stored is no error), and a pick whose location could not be saved, with
// the reason.
QString locationUnreadableMessage();
QString locationUnreadableCaption();
QString locationNotSavedMessage(const IoResult& saved);
