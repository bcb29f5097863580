#!/usr/bin/env bash
# Copyright (C) 2026 The VELK developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything, the windows included, with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test under them and the leak
# checker. Any finding fails the test that made it.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen

# ccache, where installed, serves a rebuild of unchanged sources from its cache,
# also across clones (paths are hashed relative to the clone).
launcher=()
if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DVELK_SANITIZE=ON -DVELK_BUILD_UI=ON \
    -DVELK_BUILD_TESTS=ON -DVELK_BUILD_BENCH=ON "${launcher[@]}"
cmake --build build-sanitize -j "$jobs"

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

. scripts/lib.sh
velk_test_summaries build-sanitize
