#!/usr/bin/env bash
# Copyright (C) 2026 The VELK developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes a picture of the packaged velk.exe's main window as a Windows user
# sees it: the zip of package.sh unpacked into a new wine prefix, started in
# the demo's emulator folder with Qt's Windows platform plugin, on a virtual X
# display. The picture is the whole screen (wine's own desktop included).
# Given X,Y, the screen is clicked there once the window shows (the main
# window's "Configure Controllers" is at 725,497 on this display), and the
# picture taken a few seconds later: the controller window, say.
#
#   scripts/windows/screenshot.sh ZIP OUT.png [X,Y]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$here/../.."
. "$here/../lib.sh"

# On the virtual display: start, let it paint, take the screen.
capture() {
    local pid
    (cd "$emulator_folder" && wine "C:\\$app\\velk.exe") &
    pid=$!
    sleep 20
    if [ -n "$click" ]; then
        xdotool mousemove "${click%,*}" "${click#*,}" click 1
        sleep 5
    fi
    import -window root "$out"
    kill "$pid" 2>/dev/null || true
    wineserver -k 2>/dev/null || true
}

zip="$(realpath "$1")"
out="$(realpath -m "$2")"
click="${3:-}"
trap velk_wine_sandbox_remove EXIT
velk_wine_sandbox screenshot
unzip -q "$zip" -d "$WINEPREFIX/drive_c"
app="$(basename "$zip" .zip)"
emulator_folder="$WINEPREFIX/drive_c/emu"
cp -R "$root/examples/emulator" "$emulator_folder"
wine reg add 'HKCU\Software\VELK' /v exe_path /t REG_SZ /d 'C:\emu\vx.exe' /f >/dev/null
# Until this wine session ends: a desktop process it started would stay
# without the virtual display.
wineserver -w

velk_with_display 1024x768 capture
echo "$out"
