#!/usr/bin/env bash
# Copyright (C) 2026 The VELK developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes a picture of the packaged velk.exe's main window as a Windows user
# sees it: the zip of package.sh unpacked into a new wine prefix, started in
# the demo's emulator folder with Qt's Windows platform plugin, on a virtual X
# display. The picture is the whole screen (wine's own desktop included).
# Given X,Y, the screen is clicked there once the window shows (the main
# window's "Configure Controllers" is at 725,497 and "About" at 687,548 on
# this display at 96 DPI), and the picture taken a few seconds later: the
# controller window or the About box, say.
#
#   scripts/windows/screenshot.sh [--dpi N] [--first-start] ZIP OUT.png [X,Y]
#
# --dpi N sets the system's resolution (96 by default; 144 is a 150% desktop)
# and makes the screen larger in proportion. --first-start leaves the
# emulator's location unstored and starts the launcher outside its folder:
# the picture shows the first start's question.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$here/../.."
. "$here/../lib.sh"

# On the virtual display: start, let it paint, take the screen.
capture() {
    local pid
    (cd "$start_folder" && wine "C:\\$app\\velk.exe") &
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

dpi=96
first_start=false
while [ $# -gt 0 ]; do
    case "$1" in
    --dpi)
        dpi="$2"
        shift 2
        ;;
    --first-start)
        first_start=true
        shift
        ;;
    *) break ;;
    esac
done
zip="$(realpath "$1")"
out="$(realpath -m "$2")"
click="${3:-}"
trap velk_wine_sandbox_remove EXIT
velk_wine_sandbox screenshot
unzip -q "$zip" -d "$WINEPREFIX/drive_c"
app="$(basename "$zip" .zip)"
emulator_folder="$WINEPREFIX/drive_c/emu"
cp -R "$root/examples/emulator" "$emulator_folder"
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
if $first_start; then
    start_folder="$WINEPREFIX/drive_c"
else
    start_folder="$emulator_folder"
    wine reg add 'HKCU\Software\VELK' /v exe_path /t REG_SZ /d 'C:\emu\vx.exe' /f >/dev/null
fi
# Until this wine session ends: a desktop process it started would stay
# without the virtual display.
wineserver -w

velk_with_display "$((1024 * dpi / 96))x$((768 * dpi / 96))" capture
echo "$out"
