/*
 * With SIGXFSZ ignored, a write past the limit fails with EFBIG.
 */
#include "core/file_size_signal.h"

#include <csignal>

void ignoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}
