#!/usr/bin/env bash
# Copyright (C) 2026 The VELK developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures a Windows build of the launcher and its tests in BUILD_DIR
# against the Windows Qt that qt.sh built (its prefix in QT_PREFIX). The
# tests run under wine through wine-run.sh, with a wine prefix of the build's
# own in BUILD_DIR/wine.
#
#   scripts/windows/configure.sh BUILD_DIR QT_PREFIX
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/../lib.sh"
build="$1"
qt="$2"

multiarch="$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)"
dll_dirs="$(velk_mingw_dll_dirs "$qt" | paste -sd:)"

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

cmake -S "$here/../.." -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DVELK_BUILD_TESTS=ON \
    -DCMAKE_PREFIX_PATH="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$here/wine-run.sh;--prefix;$(realpath -m "$build")/wine;--dlls;$dll_dirs" \
    "${launcher[@]}"
