#!/usr/bin/env bash
# Builds the launcher and starts it in a scratch directory.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

bash scripts/deps.sh

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs" --target velk

scratch="$root/.velk-demo"
mkdir -p "$scratch"
cd "$scratch"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: starting the launcher under a virtual X server (xvfb-run)."
    exec xvfb-run -a "$root/build/ui/velk"
fi
exec "$root/build/ui/velk"
