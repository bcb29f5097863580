#include "platform_expect.h"

QByteArray nativeLineEnd() {
    return QByteArrayLiteral("\n");
}

QString nativePath(const QString& path) {
    return path;
}

bool namesMayDifferOnlyInCase() {
    return true;
}
