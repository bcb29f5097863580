#include "cli/console.h"

#include <windows.h>

#include <cstdio>

namespace {

bool missing(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle == nullptr || handle == INVALID_HANDLE_VALUE;
}

} // namespace

void useParentConsole() {
    const bool noOut = missing(STD_OUTPUT_HANDLE);
    const bool noErr = missing(STD_ERROR_HANDLE);
    if ((!noOut && !noErr) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    // The C library set up its streams at start, before there was a console.
    if (noOut)
        std::freopen("CONOUT$", "w", stdout);
    if (noErr)
        std::freopen("CONOUT$", "w", stderr);
}
