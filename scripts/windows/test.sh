#!/usr/bin/env bash
# Copyright (C) 2026 The VELK developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the launcher and every test for 64-bit Windows with mingw-w64 and the
# Windows Qt of qt.sh, runs every test under wine, then makes the zip a
# Windows user unpacks and checks it in a wine prefix of its own.
#
#   scripts/windows/test.sh [BUILD_DIR]      (default: build-windows)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here/../.."
build="${1:-build-windows}"

bash "$here/deps.sh"
qt="$(bash "$here/qt.sh")"
bash "$here/configure.sh" "$build" "$qt"
cmake --build "$build" --parallel 2

# The tests' wine prefix is made before they start: making it takes a minute
# or more, which would otherwise count against the first tests' time limits.
bash "$here/wine-prefix.sh" "$(realpath -m "$build")/wine"
# The one of the tests that show windows on a virtual display (wine-run.sh).
bash "$here/wine-prefix.sh" "$(realpath -m "$build")/wine-display"

# Two at once: most of a test's time under wine is spent starting processes.
ctest --test-dir "$build" --output-on-failure --parallel 2 --timeout 300
. "$here/../lib.sh"
velk_test_summaries "$build"

zip="$(bash "$here/package.sh" "$build" "$qt")"
bash "$here/test_package.sh" "$zip" "$build" "$qt"
