#include "platform_expect.h"

#include <QDir>

QByteArray nativeLineEnd() {
    return QByteArrayLiteral("\r\n");
}

QString nativePath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

bool vxIniHoldsAnyPath() {
    return false;
}

bool desktopFollowsHome() {
    return false;
}

bool namesMayDifferOnlyInCase() {
    return false;
}
