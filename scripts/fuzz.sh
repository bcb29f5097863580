#!/usr/bin/env bash
# Copyright (C) 2026 The VELK developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets of fuzz/ with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for a bounded time (seconds as the
# first argument, 20 by default) from its seed corpus. Any crash, sanitizer
# report or broken property fails the script; libFuzzer leaves the input that
# did it in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
jobs=$(nproc 2>/dev/null || echo 2)

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DVELK_FUZZ=ON -DVELK_BUILD_UI=OFF -DVELK_BUILD_TESTS=OFF
cmake --build build-fuzz -j "$jobs" --target velk_fuzzers
# The targets are the ones fuzz/CMakeLists.txt lists.
mapfile -t targets <build-fuzz/fuzz/targets.txt

# The targets write small files at every run; a memory file system spares the disk's syncs.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi

for target in "${targets[@]}"; do
    # New inputs go to the build folder; the seeds in the repository stay as they are.
    corpus=build-fuzz/corpus/$target
    mkdir -p "$corpus"
    echo "== fuzzing $target for ${seconds}s"
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "build-fuzz/fuzz/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=4096 -dict=fuzz/settings_keys.dict -artifact_prefix="build-fuzz/$target-" \
        -print_final_stats=1 "$corpus" "fuzz/corpus/$target"
done
