#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Where the emulator executable lives, remembered between runs. On Windows this
// is the registry value HKEY_LOCAL_MACHINE\Software\VELK\exe_path; elsewhere a
// per-user store in the user's configuration directory.

enum class LocationReadOutcome {
    Found,        // path holds the stored location
    StoreMissing, // the store does not exist or cannot be read
    ValueMissing, // the store exists without "exe_path"
};

struct LocationRead {
    LocationReadOutcome outcome = LocationReadOutcome::StoreMissing;
    QByteArray path;
};

enum class LocationSaveOutcome {
    Saved,
    StoreUnavailable, // the store's parent cannot be opened or created
    WriteFailed,      // the value could not be written
};

LocationRead readEmulatorLocation();
LocationSaveOutcome saveEmulatorLocation(QByteArrayView path);
