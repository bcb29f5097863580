#!/usr/bin/env bash
# Copyright (C) 2026 The VELK developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build into a temporary root and checks what lands there: the
# executable, the icons in the icon theme's sizes, and the desktop entry and
# AppStream metadata, validated offline by the distribution's own validators.
#
#   scripts/test_install.sh [BUILD_DIR]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh
build=${1:-build}

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
share=$stage/usr/share

fail() {
    echo "install check: $*" >&2
    exit 1
}

[ -x "$stage/usr/bin/velk" ] || fail "no executable usr/bin/velk"
# The window's code, which the launcher loads only to open its window.
modules=$(find "$stage/usr" -name 'velk-window.so')
[ "$(wc -w <<<"$modules")" -eq 1 ] || fail "expected one window module, found: ${modules:-none}"
case "$modules" in
"$stage"/usr/lib*/velk/velk-window.so) ;;
*) fail "the window module is not in the launcher's library folder: $modules" ;;
esac
# The waiter, which starts the emulator: beside the module, and free of Qt,
# whose loading the launcher would otherwise wait for at each game's start.
waiter=$(find "$stage/usr" -name 'velk-waiter')
case "$waiter" in
"$stage"/usr/lib*/velk/velk-waiter) ;;
*) fail "the waiter is not in the launcher's library folder: ${waiter:-none}" ;;
esac
[ -x "$waiter" ] || fail "the waiter $waiter may not be run"
if objdump -p "$waiter" | grep -q 'NEEDED *libQt6'; then
    fail "the waiter links Qt: $(objdump -p "$waiter" | sed -n 's/^ *NEEDED *//p' | tr '\n' ' ')"
fi

shopt -s nullglob
entries=("$share"/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] || fail "expected one desktop entry, found ${#entries[@]}"
entry=${entries[0]}
id=$(basename "$entry" .desktop)

for size in 16 32 48 256; do
    icon=$share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$icon" ] || fail "no icon $icon"
done
[ -f "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
grep -qx "Icon=$id" "$entry" || fail "the desktop entry does not name the icon $id"
grep -qx "Exec=velk" "$entry" || fail "the desktop entry does not start velk"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wm_class" ] || fail "the desktop entry names no window class (StartupWMClass)"

metainfo=$share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "no AppStream metadata $metainfo"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metadata does not name the desktop entry"

# Started as the menu starts it, by its Exec line in an empty home folder,
# with the demo's emulator stored: the launcher goes to the emulator's folder
# and opens its window there, no box before it, nothing made at home.
home=$stage/home
mkdir "$home"
bash scripts/prepare_demo.sh "$stage/demo" "$build/tools/vx/vx"
command=$(sed -n 's/^Exec=//p' "$entry")
# Prints the titles of the windows shown once the main window is up.
start_from_menu() {
    local pid id
    $command &
    pid=$!
    id=$(velk_window_id "Galedrift Front-End" 600) || true
    # The class a dock groups the window by, which the entry must name.
    [ -z "$id" ] || xprop -id "$id" WM_CLASS >"$stage/wm_class"
    # Qt names two hidden windows of its own after the program: not shown.
    xwininfo -root -tree | sed -n 's/^ *0x[0-9a-f]* "\([^"]*\)".*/\1/p' |
        grep -vx -e "velk" -e "Qt Selection Owner for velk" | sort -u
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
# A display and a session bus of its own, as a desktop has, so that what
# lands at home is the launcher's doing (a bus started on demand, with
# dbus-x11 installed, would leave ~/.dbus there).
windows=$(
    cd "$home"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    export HOME="$home" XDG_CONFIG_HOME="$stage/demo/config" PATH="$stage/usr/bin:$PATH"
    velk_with_display 1024x768 velk_own_session_bus start_from_menu
)
[ "$windows" = "Galedrift Front-End" ] ||
    fail "started from the menu, expected only the main window, got: ${windows:-no window}"
[ -f "$stage/demo/emulator/vx.ini.BAK" ] ||
    fail "started from the menu, it did not work in the emulator's folder"
[ -z "$(ls -A "$home")" ] || fail "started from the menu, it made files at home: $(ls -A "$home")"
grep -q "\"$wm_class\"\$" "$stage/wm_class" ||
    fail "the window's class is not the entry's $wm_class: $(cat "$stage/wm_class")"

# Started on a desktop with no session bus: none may be started on demand
# (which would outlive the launcher and write ~/.dbus at home).
windows=$(
    cd "$home"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
    export HOME="$home" XDG_CONFIG_HOME="$stage/demo/config" PATH="$stage/usr/bin:$PATH"
    export XDG_RUNTIME_DIR="$stage/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    velk_with_display 1024x768 start_from_menu
)
[ "$windows" = "Galedrift Front-End" ] ||
    fail "started with no session bus, expected only the main window, got: ${windows:-no window}"
[ -z "$(ls -A "$home")" ] ||
    fail "started with no session bus, it made files at home: $(ls -A "$home")"

# The installed launcher finds its waiter: a game started from the command
# line is played (a stand-in that ends at once) and recorded.
bash scripts/prepare_demo.sh "$stage/played" /bin/true
(
    cd "$stage/played/emulator"
    export HOME="$home" XDG_CONFIG_HOME="$stage/played/config"
    "$stage/usr/bin/velk" --launch "Asteroid Miner.jag" >/dev/null
) || fail "the installed velk --launch failed"
for _ in $(seq 50); do
    grep -q $'\texit 0\tAsteroid Miner.jag' "$stage/played/emulator/VELKcfg/play-history" 2>/dev/null &&
        break
    sleep 0.1
done
grep -q $'\texit 0\tAsteroid Miner.jag' "$stage/played/emulator/VELKcfg/play-history" 2>/dev/null ||
    fail "the installed launcher's game was not recorded"

desktop-file-validate "$entry"
appstreamcli validate --no-net "$metainfo"
echo "install check: passed ($id)"
