#include "platform_expect.h"

QByteArray nativeLineEnd() {
    return QByteArrayLiteral("\n");
}

QString nativePath(const QString& path) {
    return path;
}

bool vxIniHoldsAnyPath() {
    return true;
}

bool desktopFollowsHome() {
    return true;
}

bool namesMayDifferOnlyInCase() {
    return true;
}
