#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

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

// The texts that name the store where it lives on this platform: a start-up
// that finds no location, the caption of that box (a first start with nothing
// stored is no error), and a pick whose location could not be saved.
QString locationUnreadableMessage();
QString locationUnreadableCaption();
QString locationNotSavedMessage();
