#!/usr/bin/env bash
# Copyright (C) 2026 The VELK developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes docs/settings-history.png (the window alone) and
# docs/settings-history-screen.png (the whole screen, over the main window):
# the settings history of a demo game that was played three times, the
# emulator having changed two settings at its last exit, opened with Ctrl+H
# on a 1280x1024 virtual display with openbox. Run it again after the window
# changes.
#
#   scripts/screenshot_history.sh [BUILD_DIR]     (default: build, already built)
set -euo pipefail
. "$(dirname "$0")/lib.sh"

capture() {
    local out=$1 screen=$2 velk=$3 main history status=0
    openbox &
    local wm=$!
    sleep 1
    "$velk" &
    local pid=$!
    if main=$(velk_window_id "Galedrift Front-End"); then
        sleep 2 # let it paint
        xdotool windowactivate --sync "$main" key ctrl+h
        if history=$(velk_window_id "Settings history"); then
            sleep 1
            import -window "$history" "$out" || status=$?
            import -window root "$screen" || status=$?
        else
            echo "The settings history window did not appear." >&2
            status=1
        fi
    else
        echo "The main window did not appear." >&2
        status=1
    fi
    kill "$pid" "$wm"
    wait "$pid" "$wm" 2>/dev/null || true
    return $status
}
if [ "${1:-}" = --capture ]; then
    capture "$2" "$3" "$4"
    exit
fi

cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build}
velk_require_tool openbox "for the window's frame"
velk_require_tool xdotool "to press Ctrl+H"

velk_screenshot_demo "$build"
game="Asteroid Miner"
# Three earlier versions, as three GO!s leave them, and the record of the
# last GO!, whose copy of vx.ini the emulator changed at its exit.
version() {
    printf '[used until %s UTC]\n' "$1"
    sed -e "s/^width\t.*/width\t\t\t$2/" -e "s/^height\t.*/height\t\t\t$3/" \
        -e "s/^sound_latency\t.*/sound_latency\t\t$4/" "$emulator/vx.ini"
}
{
    echo "# VELK: this game's earlier settings, oldest first."
    version "2027-01-02 19:12:40" 320 240 20
    version "2027-01-03 20:45:03" 800 600 20
    version "2027-01-04 18:30:51" 800 600 40
} >"$emulator/VELKcfg/$game.history"
printf 'VELKcfg/%s.pti\0%s\n' "$game" "$(cat "$emulator/vx.ini")" >"$emulator/VELKcfg/last-launch"
sed -i -e 's/^sound\t.*/sound\t\t\t0/' -e 's/^width\t.*/width\t\t\t800/' "$emulator/vx.ini"

velk_capture_on_display 1280x1024 "$root/scripts/screenshot_history.sh" \
    "$root/docs/settings-history.png" "$root/docs/settings-history-screen.png" \
    "$(cd "$root" && realpath "$build/app/velk")"
echo "Wrote docs/settings-history.png and docs/settings-history-screen.png"
