#!/usr/bin/env bash
# Copyright (C) 2026 The VELK developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes docs/main-window.png, the README's picture: the main window on the
# demo, on a virtual X display, cropped to the window. Run it again after the
# window changes.
#
#   scripts/screenshot.sh [BUILD_DIR]     (default: build; built if needed)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh
root=$(pwd)
build=${1:-build}

# On the virtual display: start the launcher, wait for its window, take it.
capture() {
    local out=$1 velk=$2 id status=0
    "$velk" &
    local pid=$!
    if id=$(velk_window_id "Galedrift Front-End"); then
        sleep 1 # let it paint
        import -window "$id" "$out" || status=$?
    else
        echo "The main window did not appear." >&2
        status=1
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    return $status
}

bash scripts/deps.sh
# The capture tool is needed here only.
velk_install_packages imagemagick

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
    export XDG_CONFIG_HOME="$scratch/demo/config" QT_QPA_PLATFORM=xcb
    velk_with_display 1280x1024 capture "$root/docs/main-window.png" \
        "$(cd "$root" && realpath "$build/app/velk")"
)
echo "Wrote docs/main-window.png"
