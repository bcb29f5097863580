#include "platform_expect.h"

#include <QDir>

QByteArray nativeLineEnd() {
    return QByteArrayLiteral("\r\n");
}

QString nativePath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

bool namesMayDifferOnlyInCase() {
    return false;
}
