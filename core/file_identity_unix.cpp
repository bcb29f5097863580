#include "core/file_identity.h"

#include <QFileInfo>

bool sameEntryName(QByteArrayView a, QByteArrayView b) {
    return a == b;
}

bool sameFolder(const QString& a, const QString& b) {
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

QString longPathName(const QString& path) {
    return path;
}
