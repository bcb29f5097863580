#!/usr/bin/env bash
# Copyright (C) 2026 The VELK developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the demo: a scratch copy of examples/emulator and a settings store of
# its own that names the stand-in emulator. The repository's files and the
# user's own settings are never touched.
#
#   scripts/prepare_demo.sh DEMO_DIR EMULATOR
#
# Afterwards start the launcher in DEMO_DIR/emulator with
# XDG_CONFIG_HOME=DEMO_DIR/config. Running it again starts the demo afresh.
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 DEMO_DIR EMULATOR" >&2
    exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
demo=$1
emulator=$2

# Elsewhere the launcher keeps the emulator's location where XDG_CONFIG_HOME
# cannot redirect it, and the demo would overwrite the user's own.
case "$(uname -s)" in
    Darwin | MINGW* | MSYS* | CYGWIN*)
        echo "The demo runs on Linux only: here the launcher's settings store cannot be redirected." >&2
        exit 1
        ;;
esac

if [ ! -f "$emulator" ] || [ ! -x "$emulator" ]; then
    echo "No executable emulator at '$emulator'." >&2
    exit 1
fi
emulator=$(cd "$(dirname "$emulator")" && pwd)/$(basename "$emulator")

# Only a directory this script made is ever emptied.
marker=.velk-demo
if [ -e "$demo" ] && [ ! -e "$demo/$marker" ] && [ -n "$(ls -A "$demo" 2>/dev/null)" ]; then
    echo "'$demo' exists and is not a demo directory; choose another." >&2
    exit 1
fi
rm -rf "$demo"
mkdir -p "$demo"
demo=$(cd "$demo" && pwd)
touch "$demo/$marker"

copy=$demo/emulator
mkdir "$copy"
cp -R "$root/examples/emulator/." "$copy/"
chmod -R u+w "$copy"

# The example names its folders relative to itself; point them at the copy.
# A path value holds at most 511 characters: a copy deeper than that keeps
# the relative values, which work as long as the launcher starts in the copy.
if [ ${#copy} -gt 480 ]; then
    echo "Note: '$copy' is very long; the demo's paths stay relative." >&2
else
    for file in "$copy/vx.ini" "$copy"/VELKcfg/*.pti; do
        DEMO_COPY=$copy awk '
            BEGIN { copy = ENVIRON["DEMO_COPY"] }
            $1 == "ROMpath"     { print "ROMpath\t\t\t" copy "/roms"; next }
            $1 == "EepromPath"  { print "EepromPath\t\t" copy "/eeprom"; next }
            $1 == "BootromPath" { print "BootromPath\t\t" copy "/bootrom/boot.rom"; next }
            { print }
        ' "$file" >"$file.new"
        mv "$file.new" "$file"
    done
fi

# The emulator lives in its own folder, as a real one does: started from
# anywhere, the launcher finds the folder through the stored emulator.
ln -s "$emulator" "$copy/vx"
emulator=$copy/vx

# The launcher's store, as it writes it itself: an INI file with the value
# quoted, so that no character of the path is taken for syntax.
store=$demo/config/VELK
mkdir -p "$store"
quoted=${emulator//\\/\\\\}
quoted=${quoted//\"/\\\"}
printf '[General]\nexe_path="%s"\n' "$quoted" >"$store/VELK.conf"
