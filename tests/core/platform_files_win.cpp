#include "platform_files.h"

bool withFileSizeLimit(long long, const std::function<void()>&) {
    return false;
}
