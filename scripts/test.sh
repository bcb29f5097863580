#!/usr/bin/env bash
# Builds everything and runs every test; then builds and runs every test again under
# AddressSanitizer, UndefinedBehaviorSanitizer and the leak checker.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
bash scripts/test_install.sh build

bash scripts/test_sanitized.sh

bash scripts/fuzz.sh 20
