/*
 * Answers false to both requests, calling no work and creating nothing.
 */
#include "platform_files.h"

bool withFileSizeLimit(long long, const std::function<void()>&) {
    return false;
}

bool makeNonRegularFile(const QString&, const QByteArray&) {
    return false;
}
