#include "services/window_place_store.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString kKey = QStringLiteral("window_place");

// The store of the emulator's location: <configuration directory>/VELK/VELK.conf.
QString storeDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/VELK");
}

} // namespace

QByteArray readWindowPlace() {
    const QSettings store(storeDirectory() + QStringLiteral("/VELK.conf"), QSettings::IniFormat);
    return store.value(kKey).toByteArray();
}

bool saveWindowPlace(const QByteArray& place) {
    if (!QDir().mkpath(storeDirectory()))
        return false;
    // Only this key changes: the emulator's location is kept as it stands.
    QSettings store(storeDirectory() + QStringLiteral("/VELK.conf"), QSettings::IniFormat);
    store.setValue(kKey, place);
    store.sync();
    return store.status() == QSettings::NoError;
}
