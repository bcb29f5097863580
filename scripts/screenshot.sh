#!/usr/bin/env bash
# Makes docs/main-window.png, the README's picture: the main window on the
# demo, on a virtual X display, cropped to the window. Run it again after the
# window changes.
#
#   scripts/screenshot.sh [BUILD_DIR]     (default: build; built if needed)
set -euo pipefail

# Runs on the virtual display: start the launcher, wait for its window, take it.
capture() {
    local out=$1 velk=$2 id="" i
    "$velk" &
    local pid=$!
    for i in $(seq 1 100); do
        id=$(xwininfo -root -tree 2>/dev/null |
            awk '/"Galedrift Front-End"/ { print $1; exit }')
        [ -n "$id" ] && break
        sleep 0.1
    done
    sleep 1 # let it paint
    local status=0
    if [ -n "$id" ]; then
        import -window "$id" "$out" || status=$?
    else
        echo "The main window did not appear." >&2
        status=1
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    return $status
}
if [ "${1:-}" = --capture ]; then
    capture "$2" "$3"
    exit
fi

cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build}

bash scripts/deps.sh
# The capture tools are needed here only.
need=()
command -v import >/dev/null || need+=(imagemagick)
command -v xwininfo >/dev/null || need+=(x11-utils)
if [ ${#need[@]} -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${need[@]}"
fi

# Configured every time: a build folder made before a target existed knows nothing of it.
if [ -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" >/dev/null
else
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target velk vx

scratch=$(mktemp -d -t velk.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
bash scripts/prepare_demo.sh "$scratch/demo" "$build/tools/vx/vx"
mkdir -p docs

(
    cd "$scratch/demo/emulator"
    XDG_CONFIG_HOME="$scratch/demo/config" QT_QPA_PLATFORM=xcb \
        xvfb-run -a -s "-screen 0 1280x1024x24" \
        bash "$root/scripts/screenshot.sh" --capture "$root/docs/main-window.png" \
        "$(cd "$root" && realpath "$build/app/velk")"
)
echo "Wrote docs/main-window.png"
