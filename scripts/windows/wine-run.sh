#!/usr/bin/env bash
# Copyright (C) 2026 The VELK developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one Windows program under wine, the way the Windows build's tests and
# scripts need it. CMake names this script as the emulator for every test, so
# `ctest` in the Windows build runs each test through it.
#
#   wine-run.sh --prefix DIR [--dlls DIR:DIR...] PROGRAM.exe [ARGS...]
#
# --prefix names the wine prefix (made on first use); --dlls the Unix folders
# searched for the DLLs the program needs (Qt's and the compiler's).
#
# What it takes care of:
# - wine keeps PATH and every QT_* variable of the Unix side from the
#   program, but turns WINE<name> into <name>: so QT_* variables are handed
#   over that way (TEMP and TMP, on Z: where the tests' Unix-form paths
#   resolve too, are the prefix's own: wine-prefix.sh); VELK_WINE_PREFIX
#   names the prefix;
# - QtTest output does not reach a pipe under wine: a test (*_test.exe) writes
#   it to a file, printed here afterwards;
# - with VELK_WINE_DISPLAY=1 the program runs on a virtual X display of its
#   own, where wine can show windows (message boxes) that a test then reads,
#   in the prefix PREFIX-display: wine's desktop serves every program of a
#   prefix, and one made by a program without a display shows no window.
set -euo pipefail

prefix=""
dlls=""
while [ $# -gt 0 ]; do
    case "$1" in
    --prefix) prefix="$2"; shift 2 ;;
    --dlls) dlls="$2"; shift 2 ;;
    *) break ;;
    esac
done
[ -n "$prefix" ] && [ $# -gt 0 ] || { echo "usage: $0 --prefix DIR [--dlls DIRS] PROGRAM [ARGS...]" >&2; exit 2; }
program="$1"
shift

here="$(cd "$(dirname "$0")" && pwd)"
[ "${VELK_WINE_DISPLAY:-}" = 1 ] && prefix="$prefix-display"
export WINEPREFIX="$prefix"
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko installer prompts in a new prefix.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
bash "$here/wine-prefix.sh" "$WINEPREFIX"

# The Windows form of a Unix path: Z: is the Unix root.
winpath() {
    printf 'Z:%s' "$(realpath -m "$1" | tr / '\\')"
}

tmp="$(mktemp -d "${TMPDIR:-/tmp}/velk-wine.XXXXXX")"
trap 'rm -rf "$tmp"' EXIT
WINEPATH=""
IFS=':' read -r -a dll_dirs <<< "$dlls"
for dir in "${dll_dirs[@]}"; do
    [ -n "$dir" ] && WINEPATH="${WINEPATH:+$WINEPATH;}$(winpath "$dir")"
done
export WINEPATH
# The prefix, for a test that needs a folder whose files have no 8.3 short
# names: wine makes none below its own prefix (wine-prefix.sh).
export VELK_WINE_PREFIX="$(winpath "$WINEPREFIX")"
while IFS='=' read -r name value; do
    case "$name" in QT_*) export "WINE$name=$value" ;; esac
done < <(env)

run_wine() {
    if [ "${VELK_WINE_DISPLAY:-}" = 1 ]; then
        . "$here/../lib.sh"
        velk_with_display 1024x768 wine "$@"
    else
        wine "$@"
    fi
}

case "$(basename "$program")" in
*_test.exe)
    # QtTest's own options: -o FILE,txt writes the report there.
    log="$tmp/qtest.txt"
    status=0
    run_wine "$program" "$@" -o "$(winpath "$log"),txt" || status=$?
    [ -f "$log" ] && cat "$log"
    exit "$status"
    ;;
*)
    status=0
    run_wine "$program" "$@" || status=$?
    exit "$status"
    ;;
esac
