#!/usr/bin/env bash
# Makes the wine prefix named by $1 when it does not exist yet, and waits
# until it is ready. Safe to call from several processes at once.
set -euo pipefail
prefix="$1"
[ -f "$prefix/.velk-ready" ] && exit 0
mkdir -p "$(dirname "$prefix")"
exec 8>"$prefix.lock"
flock 8
[ -f "$prefix/.velk-ready" ] && exit 0
WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" wineboot --init >/dev/null 2>&1
WINEPREFIX="$prefix" wineserver --wait
touch "$prefix/.velk-ready"
