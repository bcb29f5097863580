#include "core/file_size_signal.h"

// Windows has no such signal: a write past a limit fails on its own.
void ignoreFileSizeSignal() {}
