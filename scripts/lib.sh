# Copyright (C) 2026 The VELK developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Helpers shared by the scripts; sourced, never run:
#   . "$(dirname "$0")/lib.sh"          (scripts/windows/: "$here/../lib.sh")

# velk_install_packages PACKAGE...
# Installs those of the Debian packages that are missing, after refreshing the
# package lists. Its own messages go to standard error, so a script whose
# standard output is its answer (scripts/windows/qt.sh) can call it too.
velk_install_packages() {
    local missing=() p sudo=""
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing: ${missing[*]}" >&2
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update >&2
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# velk_version BUILD_DIR
# The project version a configured build was made with.
velk_version() {
    sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt"
}

# velk_with_display WIDTHxHEIGHT COMMAND [ARG...]
# Runs the command (a program or a shell function) with DISPLAY naming a
# virtual X server of its own, of that screen size, and stops the server
# afterwards.
# The display number is picked away from the low numbers other X servers and
# xvfb-run take; the server says when it is ready (-displayfd).
velk_with_display() (
    local size=$1 ready server="" try
    shift
    ready=$(mktemp)
    trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -f "$ready"' EXIT
    for try in 1 2 3 4 5; do
        : >"$ready"
        Xvfb ":$((200 + (RANDOM % 700)))" -displayfd 3 -nolisten tcp -screen 0 "${size}x24" \
            3>"$ready" 2>/dev/null &
        server=$!
        for _ in $(seq 300); do
            [ -s "$ready" ] || ! kill -0 "$server" 2>/dev/null && break
            sleep 0.1
        done
        [ -s "$ready" ] && break
        kill "$server" 2>/dev/null || true
        server=""
    done
    if [ ! -s "$ready" ]; then
        echo "no virtual X server would start" >&2
        return 1
    fi
    DISPLAY=":$(cat "$ready")" "$@"
)

# velk_window_id TITLE [TRIES]
# Waits (0.1 s a try, 100 tries by default) until a window of that title is
# on the display, and prints its id; fails when none came.
velk_window_id() {
    local id="" i
    for i in $(seq "${2:-100}"); do
        # awk reads the whole tree: leaving early would break xwininfo's pipe,
        # which pipefail counts as a failure.
        id=$(xwininfo -root -tree 2>/dev/null |
            awk -v title="\"$1\"" 'index($0, title) && !found { print $1; found = 1 }')
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# velk_mingw_dll_dirs QT_PREFIX
# The Unix folders that hold the DLLs a mingw-w64 build needs, one a line:
# Windows Qt's, then the compiler's runtime.
velk_mingw_dll_dirs() {
    local dll
    echo "$1/bin"
    for dll in libstdc++-6.dll libwinpthread-1.dll; do
        dirname "$(realpath "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)")"
    done
}

# velk_wine_sandbox NAME
# A new wine prefix of its own in a temporary folder, ready to run programs:
# WINEPREFIX names it, no DLL search path is inherited (WINEPATH unset), and
# no Mono or Gecko installer prompts. The caller removes it with
# velk_wine_sandbox_remove (from its EXIT trap).
velk_wine_sandbox() {
    WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/velk-$1.XXXXXX")"
    export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    unset WINEPATH
    rm -rf "$WINEPREFIX"
    bash "$(dirname "${BASH_SOURCE[0]}")/windows/wine-prefix.sh" "$WINEPREFIX"
}

velk_wine_sandbox_remove() {
    [ -n "${WINEPREFIX:-}" ] || return 0
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX" "$WINEPREFIX-temp"
}

# velk_own_session_bus COMMAND [ARG...]
# Runs the command (a program or a shell function) with a D-Bus session bus
# of its own, as on a desktop, stopped afterwards; where dbus-daemon is
# missing, with no bus at all. Either way the caller's bus is not used and
# none is started on demand (with dbus-x11 installed that leaves ~/.dbus).
velk_own_session_bus() (
    local bus
    unset DBUS_SESSION_BUS_ADDRESS
    if command -v dbus-daemon >/dev/null &&
        bus=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1); then
        trap 'kill "$(sed -n 2p <<<"$bus")" 2>/dev/null' EXIT
        export DBUS_SESSION_BUS_ADDRESS="$(sed -n 1p <<<"$bus")"
    else
        export DBUS_SESSION_BUS_ADDRESS=disabled:
    fi
    "$@"
)

# velk_test_summaries BUILD_DIR
# Prints the summary lines the robustness tests log as they pass (the fault
# sweeps, the launch races, the kill test), which ctest shows only for a
# test that fails.
velk_test_summaries() {
    local log="$1/Testing/Temporary/LastTest.log"
    [ -f "$log" ] || return 0
    echo "Robustness summaries:"
    grep -h '^QINFO' "$log" | grep -E 'fault sweep, |race, |kill test, ' |
        sed -E 's/^QINFO +: [^ ]+\([^)]*\) /  /' || true
}

# velk_require_tool COMMAND WHY
# Ends the script with the apt-get line to run when COMMAND is missing.
velk_require_tool() {
    command -v "$1" >/dev/null && return 0
    echo "$1 is needed $2: apt-get install $1" >&2
    exit 1
}

# velk_screenshot_demo BUILD_DIR
# A scratch copy of the demo for a screenshot script, removed when the
# script ends: sets scratch (its folder) and emulator (the emulator's).
velk_screenshot_demo() {
    scratch=$(mktemp -d -t velk.XXXXXX)
    trap 'rm -rf "$scratch"' EXIT
    bash scripts/prepare_demo.sh "$scratch/demo" "$1/tools/vx/vx"
    emulator="$scratch/demo/emulator"
}

# velk_capture_on_display SIZE SCRIPT ARG...
# Runs SCRIPT --capture ARG... in the demo's emulator folder on a virtual X
# display of SIZE (as 1280x1024), with the demo's own settings store.
velk_capture_on_display() {
    local size=$1 script=$2
    shift 2
    mkdir -p docs
    (
        cd "$emulator"
        TMPDIR="$scratch" XDG_CONFIG_HOME="$scratch/demo/config" QT_QPA_PLATFORM=xcb \
            ASAN_OPTIONS=detect_leaks=0 \
            xvfb-run -a -n $((200 + RANDOM % 700)) -s "-screen 0 ${size}x24" \
            bash "$script" --capture "$@"
    )
}
