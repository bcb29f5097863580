#include "platform_files.h"

QByteArray nativeLineEnd() {
    return QByteArrayLiteral("\r\n");
}

bool withFileSizeLimit(long long, const std::function<void()>&) {
    return false;
}

bool makeNonRegularFile(const QString&, const QByteArray&) {
    return false;
}
