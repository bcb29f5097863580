#!/usr/bin/env bash
# Copyright (C) 2026 The VELK developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the launcher and starts it on the demo: a scratch copy of
# examples/emulator in .velk-demo/, with the stand-in emulator vx as the
# emulator. Your own settings are not touched.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

bash scripts/deps.sh

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs" --target velk vx

demo="$root/.velk-demo"
# An older run command left only an empty VELKcfg here; rmdir takes nothing else.
rmdir "$demo/VELKcfg" "$demo" 2>/dev/null || true
bash scripts/prepare_demo.sh "$demo" "$root/build/tools/vx/vx"
cd "$demo/emulator"
export XDG_CONFIG_HOME="$demo/config"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: starting the launcher under a virtual X server (xvfb-run)."
    exec xvfb-run -a "$root/build/app/velk"
fi
exec "$root/build/app/velk"
