#!/usr/bin/env bash
# Copyright (C) 2026 The VELK developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes a picture of the launcher on the demo in a language (VELK_LANG=CODE),
# on a 1280x800 virtual X display with a window manager (openbox): the whole
# screen, trimmed to the windows, with the main window, or with X,Y whatever
# clicking there opens (the "Configure Controllers" button: the controller
# window). --first-start starts it outside the emulator's folder with nothing
# stored, for the first start's question. Run it again after the windows or
# their texts change.
#
#   scripts/screenshot_language.sh [--first-start] BUILD_DIR CODE OUT.png [X,Y]
set -euo pipefail
. "$(dirname "$0")/lib.sh"

# Runs on the virtual display: a window manager, the launcher, then the whole screen.
capture() {
    local out=$1 velk=$2 code=$3 click=$4 status=0
    openbox &
    local wm=$!
    sleep 1
    VELK_LANG=$code "$velk" &
    local pid=$!
    # Any window of the launcher, whatever its title in that language.
    if timeout 30 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null && sleep 2; then
        if [ -n "$click" ]; then
            xdotool mousemove "${click%,*}" "${click#*,}" click 1
            sleep 2
        fi
        # The screen, less the empty desktop around the windows.
        import -window root "$out" && convert "$out" -trim +repage "$out" || status=$?
    else
        echo "No window appeared." >&2
        status=1
    fi
    kill "$pid" "$wm"
    wait "$pid" "$wm" 2>/dev/null || true
    return $status
}
if [ "${1:-}" = --capture ]; then
    capture "$2" "$3" "$4" "${5:-}"
    exit
fi

first_start=""
if [ "${1:-}" = --first-start ]; then
    first_start=1
    shift
fi
cd "$(dirname "$0")/.."
root=$(pwd)
build=$1
code=$2
out=$(realpath -m "$3")
click=${4:-}
velk_require_tool openbox "for the windows' frames"
velk_require_tool xdotool "to click"
velk_require_tool import "to take the picture"

velk_screenshot_demo "$build"
if [ -n "$first_start" ]; then
    # Started in a folder without vx.ini, with no emulator remembered.
    rm -rf "$scratch/demo/config"
    mkdir -p "$scratch/demo/config" "$scratch/elsewhere"
    emulator="$scratch/elsewhere"
fi
velk_capture_on_display 1280x800 "$root/scripts/screenshot_language.sh" \
    "$out" "$(cd "$root" && realpath "$build/app/velk")" "$code" "$click"
echo "Wrote $out"
