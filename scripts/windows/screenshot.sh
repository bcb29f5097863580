#!/usr/bin/env bash
# Takes a picture of the packaged velk.exe's main window as a Windows user
# sees it: the zip of package.sh unpacked into a new wine prefix, started in
# the demo's emulator folder with Qt's Windows platform plugin, on a virtual X
# display. The picture is the whole screen (wine's own desktop included).
#
#   scripts/windows/screenshot.sh ZIP OUT.png
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$here/../.."

if [ "${1:-}" = --capture ]; then
    # On the virtual display: start, let it paint, take the screen.
    shift
    out="$1"
    shift
    (cd "$VELK_EMULATOR_FOLDER" && wine "$@") &
    pid=$!
    sleep 20
    import -window root "$out"
    kill "$pid" 2>/dev/null || true
    wineserver -k 2>/dev/null || true
    exit 0
fi

zip="$(realpath "$1")"
out="$(realpath -m "$2")"
export WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/velk-screenshot.XXXXXX")"
trap 'WINEPREFIX="$WINEPREFIX" wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH
rm -rf "$WINEPREFIX" && bash "$here/wine-prefix.sh" "$WINEPREFIX"
unzip -q "$zip" -d "$WINEPREFIX/drive_c"
app="$(basename "$zip" .zip)"
export VELK_EMULATOR_FOLDER="$WINEPREFIX/drive_c/emu"
cp -R "$root/examples/emulator" "$VELK_EMULATOR_FOLDER"
wine reg add 'HKCU\Software\VELK' /v exe_path /t REG_SZ /d 'C:\emu\vx.exe' /f >/dev/null
# Until this wine session ends: a desktop process it started would stay
# without the virtual display.
wineserver -w

xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" --capture "$out" "C:\\$app\\velk.exe"
echo "$out"
