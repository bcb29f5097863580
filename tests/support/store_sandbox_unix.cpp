#include "store_sandbox_platform.h"

#include <QDir>
#include <QFile>

QString storeVariable() {
    return QStringLiteral("XDG_CONFIG_HOME");
}

QString storeLocationFor(const QString& folder) {
    return folder;
}

void prepareStore(const QString&) {
    // The store makes its directory on its first save.
}

void blockStore(const QString& location) {
    // A file where the configuration directory should be.
    QDir(location).removeRecursively();
    QFile file(location);
    if (!file.open(QIODevice::WriteOnly) || file.write("a file, not a directory") <= 0)
        qFatal("cannot block the location store at %s", qPrintable(location));
}

void removeStore(const QString&) {
    // The folder belongs to the test, which removes it.
}
