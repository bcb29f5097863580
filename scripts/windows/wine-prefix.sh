#!/usr/bin/env bash
# Copyright (C) 2026 The VELK developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the wine prefix named by $1 when it does not exist yet, and waits
# until it is ready. Safe to call from several processes at once.
set -euo pipefail
prefix="$1"
# The temporary folders lie beside the prefix, not in it: wine leaves its own
# prefix out of the listings of Z:, so that a file below it has no 8.3 short
# name there and the tests of short names could not run.
temp_dir="$prefix-temp"
ready="temp $temp_dir"
[ "$(cat "$prefix/.velk-ready" 2>/dev/null)" = "$ready" ] && exit 0
mkdir -p "$(dirname "$prefix")"
exec 8>"$prefix.lock"
flock 8
[ "$(cat "$prefix/.velk-ready" 2>/dev/null)" = "$ready" ] && exit 0
WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" wineboot --init >/dev/null 2>&1
# Temporary folders on Z:, the drive that maps the Unix root: a Unix-form path
# such as a build's /work/... resolves on the current drive only, and tests
# work in temporary folders. Wine takes TEMP and TMP from the registry, not
# from the Unix environment.
mkdir -p "$temp_dir"
temp="Z:$(realpath "$temp_dir" | tr / '\\')"
for name in TEMP TMP; do
    WINEPREFIX="$prefix" WINEDEBUG=-all wine reg add 'HKCU\Environment' /v "$name" /t REG_SZ \
        /d "$temp" /f >/dev/null 2>&1
done
WINEPREFIX="$prefix" wineserver --wait
echo "$ready" > "$prefix/.velk-ready"
