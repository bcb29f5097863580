#include "services/location_store.h"

#include "core/product_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString kKey = QStringLiteral("exe_path");

// The per-user store: <configuration directory>/VELK/VELK.conf.
QString storeDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/" VELK_NAME);
}

QString storeFile() {
    return storeDirectory() + QStringLiteral("/" VELK_NAME ".conf");
}

} // namespace

LocationRead readEmulatorLocation() {
    const QString path = storeFile();
    // QSettings reads a missing or unreadable file as an empty store; tell
    // those apart from a store without the value first.
    QFile probe(path);
    if (!QFileInfo(path).isFile() || !probe.open(QIODevice::ReadOnly))
        return {LocationReadOutcome::StoreMissing, {}};
    probe.close();

    QSettings store(path, QSettings::IniFormat);
    if (store.status() != QSettings::NoError)
        return {LocationReadOutcome::StoreMissing, {}};
    if (!store.contains(kKey))
        return {LocationReadOutcome::ValueMissing, {}};
    return {LocationReadOutcome::Found, QFile::encodeName(store.value(kKey).toString())};
}

LocationSaveOutcome saveEmulatorLocation(QByteArrayView path) {
    if (!QDir().mkpath(storeDirectory()))
        return LocationSaveOutcome::StoreUnavailable;

    QSettings store(storeFile(), QSettings::IniFormat);
    store.setValue(kKey, QFile::decodeName(path.toByteArray()));
    store.sync();
    return store.status() == QSettings::NoError ? LocationSaveOutcome::Saved
                                                : LocationSaveOutcome::WriteFailed;
}

QString locationUnreadableMessage() {
    return QStringLiteral("Unable to get settings file %1. Please select vx.exe manually")
        .arg(QDir::toNativeSeparators(storeFile()));
}

QString locationUnreadableCaption() {
    // A store that exists and cannot be read is an error; none at all is a first start.
    return QFileInfo::exists(storeFile()) ? QStringLiteral("Error") : QStringLiteral("NOTICE");
}

QString locationNotSavedMessage() {
    return QStringLiteral("Unable to save settings file '%1'")
        .arg(QDir::toNativeSeparators(storeFile()));
}
