#!/usr/bin/env bash
# Copyright (C) 2026 The VELK developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the zip of package.sh as a Windows user gets it: unpacked into a new
# wine prefix with nothing else on the DLL search path, velk.exe answers
# --version, and --launch starts a game of the demo's emulator folder (with
# the build's stand-in emulator, which records how it was started). The
# window module lies beside velk.exe, and velk.exe itself needs neither Qt Gui
# nor Qt Widgets.
#
# It also checks the notices against Qt's attribution list kept with the
# Windows Qt (qt.sh): each entry decided in qt_attributions.txt, and each one
# compiled into the zip's DLLs with its copyright and licence text shipped;
# and that Wine's headers have their LGPL 2.1 and README.txt names the least
# Windows it runs on.
#
#   scripts/windows/test_package.sh ZIP BUILD_DIR QT_PREFIX
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/../lib.sh"
root="$here/../.."
zip="$(realpath "$1")"
build="$(realpath "$2")"
qt="$(realpath "$3")"

fail() {
    echo "package check: $*" >&2
    exit 1
}

trap velk_wine_sandbox_remove EXIT
velk_wine_sandbox package
drive="$WINEPREFIX/drive_c"

unzip -q "$zip" -d "$drive"
app="$(basename "$zip" .zip)"
[ -f "$drive/$app/velk.exe" ] || fail "no $app/velk.exe in the zip"
[ -f "$drive/$app/velk-window.dll" ] || fail "no $app/velk-window.dll (the window) in the zip"
[ -f "$drive/$app/velk-waiter.exe" ] || fail "no $app/velk-waiter.exe (the waiter) in the zip"
if x86_64-w64-mingw32-objdump -p "$drive/$app/velk-waiter.exe" | grep -qi 'DLL Name: Qt6'; then
    fail "velk-waiter.exe links Qt"
fi
imports="$(x86_64-w64-mingw32-objdump -p "$drive/$app/velk.exe" | sed -n 's/^\s*DLL Name: //p')"
if grep -qi -e '^Qt6Gui' -e '^Qt6Widgets' <<<"$imports"; then
    fail "velk.exe links the window's libraries: $(tr '\n' ' ' <<<"$imports")"
fi
for dll in Qt6Gui.dll Qt6Widgets.dll; do
    [ -f "$drive/$app/$dll" ] || fail "no $app/$dll, which the window module needs, in the zip"
done

licenses="$drive/$app/licenses"
python3 "$here/qt_attributions.py" check "$qt/share/qt-attributions" "$here/qt_attributions.txt" \
    <(tr -d '\r' < "$licenses/Qt-attributions.txt") || fail "Qt's notices do not match its attribution list"
squeeze() { tr -d '\r' < "$1" | tr -s ' \t\n' ' '; }
case "$(squeeze "$licenses/Wine-LGPL-2.1.txt")" in
*"$(squeeze /usr/share/common-licenses/LGPL-2.1)"*) ;;
*) fail "licenses/Wine-LGPL-2.1.txt does not hold the LGPL 2.1" ;;
esac
grep -q 'Windows 10' "$drive/$app/README.txt" || fail "README.txt names no least Windows"
! grep -q '@[A-Z_]*@' "$drive/$app/README.txt" || fail "README.txt holds a placeholder"

version="$(wine "C:\\$app\\velk.exe" --version | tr -d '\r')"
echo "velk.exe --version: $version"
expected="$(velk_version "$build")"
case "$version" in *"$expected"*) ;; *) fail "--version does not name $expected" ;; esac

# German, the launcher's words and Qt's own from the zip's translations\.
for lang in de fr; do
    [ -f "$drive/$app/translations/qtbase_$lang.qm" ] || fail "no $app/translations/qtbase_$lang.qm"
done
help="$(wine "C:\\$app\\velk.exe" --lang de --help | tr -d '\r')"
case "$help" in "Aufruf: velk [Optionen]"*) ;; *) fail "--lang de --help is not German: $help" ;; esac
refused="$(wine "C:\\$app\\velk.exe" --lang de --bogus 2>&1 | tr -d '\r' || true)"
case "$refused" in *"Unbekannte Option"*) ;; *) fail "Qt's words are not German: $refused" ;; esac

# The demo's emulator folder, with the stand-in as its vx.exe.
emu="$drive/emu"
cp -R "$root/examples/emulator" "$emu"
cp "$build/tests/support/velk_standin.exe" "$emu/vx.exe"
wine reg add 'HKCU\Software\VELK' /v exe_path /t REG_SZ /d 'C:\emu\vx.exe' /f >/dev/null

status=0
(cd "$emu" && VELK_STANDIN_RECORD='C:\emu\record' wine 'C:\'"$app"'\velk.exe' --launch "Asteroid Miner.jag") ||
    status=$?
[ "$status" -eq 0 ] || fail "--launch ended with status $status"
for _ in $(seq 50); do
    [ -f "$emu/record" ] && break
    sleep 0.2
done
[ -f "$emu/record" ] || fail "the emulator was not started"
grep -qxF 'arg Asteroid Miner.jag' "$emu/record" || fail "the emulator did not get the ROM: $(cat "$emu/record")"
grep -qxF 'cwd C:\emu' "$emu/record" || fail "the emulator did not start in the emulator folder"
# Both files were written, the Windows way.
for file in vx.ini "VELKcfg/Asteroid Miner.pti"; do
    head -n 1 "$emu/$file" | grep -q $'\r$' || fail "$file was not written with CR LF line ends"
done
echo "velk.exe --launch started the demo's game: $(grep '^arg ' "$emu/record" | tr '\n' ' ')"
# The waiter had velk.exe record the stand-in's run once it ended.
for _ in $(seq 50); do
    grep -q $'\texit 0\tAsteroid Miner.jag' "$emu/VELKcfg/play-history" 2>/dev/null && break
    sleep 0.2
done
grep -q $'\texit 0\tAsteroid Miner.jag' "$emu/VELKcfg/play-history" 2>/dev/null ||
    fail "the run was not recorded: $(cat "$emu/VELKcfg/play-history" 2>&1)"
echo "velk.exe recorded the run: $(grep -v '^#' "$emu/VELKcfg/play-history" | tr -d '\r')"
