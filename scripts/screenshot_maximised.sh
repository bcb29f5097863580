#!/usr/bin/env bash
# Copyright (C) 2026 The VELK developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes docs/main-window-maximised.png: the main window maximised on a
# 1920x1080 virtual X display (window manager: openbox), over a copy of the
# demo whose ROM folder holds 504 made-up ROM images. Run it again after the
# window changes. Given words, it types them into the ROM list's filter field
# (with xdotool) and makes docs/main-window-filter.png instead.
#
#   scripts/screenshot_maximised.sh [BUILD_DIR [WORDS]]   (default: build; velk and vx built there)
set -euo pipefail
. "$(dirname "$0")/lib.sh"

# Runs on the virtual display: a window manager, the launcher, then the whole screen.
capture() {
    local out=$1 velk=$2 words=$3 id
    # The window manager maximises the window as its maximise button does.
    cat >"$TMPDIR/openbox.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <applications>
    <application title="Galedrift Front-End"><maximized>yes</maximized></application>
  </applications>
</openbox_config>
XML
    openbox --config-file "$TMPDIR/openbox.xml" &
    local wm=$!
    sleep 1
    "$velk" &
    local pid=$!
    local status=0
    if id=$(velk_window_id "Galedrift Front-End"); then
        sleep 2 # let it paint
        if [ -n "$words" ]; then
            # Ctrl+F goes to the filter field from anywhere in the window.
            xdotool windowactivate --sync "$id" key ctrl+f type --delay 50 "$words"
            sleep 1
        fi
        import -window root "$out" || status=$?
    else
        echo "The main window did not appear." >&2
        status=1
    fi
    kill "$pid" "$wm"
    wait "$pid" "$wm" 2>/dev/null || true
    return $status
}
if [ "${1:-}" = --capture ]; then
    capture "$2" "$3" "${4:-}"
    exit
fi

cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build}
filter_words=${2:-}
picture=docs/main-window-maximised.png
[ -z "$filter_words" ] || picture=docs/main-window-filter.png
velk_require_tool openbox "for the window's frame"
[ -z "$filter_words" ] || velk_require_tool xdotool "to type the filter"

velk_screenshot_demo "$build"
# 504 ROM images, and nothing else, in the ROM folder that the demo's vx.ini names.
romdir=$(awk -F'\t+' '$1 == "ROMpath" { print $2 }' "$emulator/vx.ini")
case "$romdir" in /*) ;; *) romdir="$emulator/$romdir" ;; esac
find "$romdir" -mindepth 1 -delete
words=(Asteroid Cyber Doom Iron Tempest Zool Alien Club Hover Kasumi Missile Power Raiden
    Ruiner Space Super Trevor Val Wolf Atari Blue Bubsy Checkered Defender)
for i in $(seq 1 504); do
    a=${words[$((i % ${#words[@]}))]}
    b=${words[$(((i * 7) % ${#words[@]}))]}
    printf 'made-up ROM image %d\n' "$i" >"$romdir/$a $b $i.jag"
done
ls "$romdir" | grep -c '\.jag$' | sed 's/^/ROM images: /'

velk_capture_on_display 1920x1080 "$root/scripts/screenshot_maximised.sh" \
    "$root/$picture" "$(cd "$root" && realpath "$build/app/velk")" "$filter_words"
echo "Wrote $picture"
