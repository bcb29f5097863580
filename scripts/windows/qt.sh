#!/usr/bin/env bash
# Copyright (C) 2026 The VELK developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for 64-bit Windows from Debian's qt6-base source package with the
# mingw-w64 compiler, once, and keeps the installed result in the user's cache
# folder. The cache is keyed by everything that shapes the result, so a change
# to any of it builds again; otherwise the call returns at once.
#
# Prints the Qt prefix on standard output; everything else goes to standard
# error. Building takes about half an hour on eight free cores, and the better
# part of an hour on two.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

bash "$here/deps.sh"

# As many compile jobs as the machine has cores, bounded by memory: a Qt
# translation unit under mingw g++ takes up to about 1.5 GiB, and a build that
# swaps is slower than one with fewer jobs. VELK_QT_JOBS overrides the count.
default_jobs() {
    local cores mem_kib by_mem
    cores=$(nproc 2>/dev/null || echo 2)
    mem_kib=$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo 2>/dev/null || true)
    by_mem=$(( ${mem_kib:-3145728} / 1572864 ))
    [ "$by_mem" -lt "$cores" ] && cores=$by_mem
    [ "$cores" -lt 1 ] && cores=1
    echo "$cores"
}
jobs="${VELK_QT_JOBS:-$(default_jobs)}"
cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/velk/qt-windows"

# Host tools and the Windows libraries must be the same Qt version.
qt_version="$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)"
compiler_version="$(x86_64-w64-mingw32-g++-posix --version | head -n 1)"
multiarch="$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)"
host_cmake_dir="/usr/lib/$multiarch/cmake"
suite="$(. /etc/os-release && echo "$VERSION_CODENAME")"
wine_headers_pkg=libwine-dev

features=(
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++
    -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_testlib=ON
    -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF -DFEATURE_printsupport=OFF -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_icu=OFF -DFEATURE_zstd=OFF
    # opengl off needs dynamicgl off too, or qwindowswindow.cpp does not compile;
    # direct2d stays on, since qwindows.dll needs its DirectWrite font database.
    -DFEATURE_dynamicgl=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_freetype=ON -DFEATURE_png=ON -DFEATURE_jpeg=ON -DFEATURE_ico=ON
    -DFEATURE_style_windowsvista=ON
)

key="$( {
    echo "qt6-base $qt_version"
    echo "compiler $compiler_version"
    echo "suite $suite"
    printf '%s\n' "${features[@]}"
    # The fixes are part of what gets built. (The toolchain file only names
    # the compilers, whose version is above.)
    cat "$here/wintab.h"
    } | sha256sum | cut -c1-16)"
prefix="$cache_root/$key"

attributions="$prefix/share/qt-attributions"
if [ -f "$prefix/.complete" ] && [ -f "$attributions/.complete" ]; then
    echo "$prefix"
    exit 0
fi

# fetch_source WORK: Debian's qt6-base source of the host tools' version,
# unpacked in WORK/src, with Wine's wintab headers standing in for
# src/3rdparty/wintab, which Debian's repack drops.
fetch_source() {
    local work="$1"
    mkdir -p "$work/apt/lists/partial" "$work/apt/parts" "$work/download"
    # A private package list with the source entry, so the system's apt
    # configuration stays as it is.
    echo "deb-src http://deb.debian.org/debian $suite main" > "$work/apt/parts/source.list"
    echo "deb http://deb.debian.org/debian $suite main" >> "$work/apt/parts/source.list"
    local apt_private=(-o Dir::Etc::sourcelist=- -o "Dir::Etc::sourceparts=$work/apt/parts"
                       -o "Dir::State::Lists=$work/apt/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
    echo "Fetching qt6-base $qt_version source" >&2
    apt-get "${apt_private[@]}" update >&2
    (cd "$work/download" && apt-get "${apt_private[@]}" source --download-only "qt6-base=$qt_version" >&2 \
        && apt-get "${apt_private[@]}" download "$wine_headers_pkg" >&2)
    dpkg-source --no-check -x "$work/download"/qt6-base_*.dsc "$work/src" >&2

    dpkg-deb -x "$work/download"/${wine_headers_pkg}_*.deb "$work/wine"
    local wintab="$work/src/src/3rdparty/wintab"
    mkdir -p "$wintab"
    cp "$work/wine/usr/include/wine/wine/windows/wintab.h" "$wintab/wine_wintab.h"
    cp "$work/wine/usr/include/wine/wine/windows/pktdef.h" "$wintab/pktdef.h"
    cp "$here/wintab.h" "$wintab/wintab.h"
}

# keep_attributions WORK: Qt's attribution list (each qt_attribution.json of
# WORK/src with the licence files it names) and Wine's headers with the name
# and version of their package, kept with the build for the zip's notices
# (package.sh) and their check (test_package.sh).
keep_attributions() {
    local wintab="$attributions/src/3rdparty/wintab"
    rm -rf "$attributions"
    python3 "$here/qt_attributions.py" keep "$1/src" "$attributions"
    mkdir -p "$wintab"
    cp "$1/src/src/3rdparty/wintab/wine_wintab.h" "$1/src/src/3rdparty/wintab/pktdef.h" "$wintab/"
    dpkg-deb -f "$1/download"/${wine_headers_pkg}_*.deb Package Version |
        sed 's/^[A-Za-z]*: //' | paste -sd ' ' > "$wintab/wine-headers-package"
    touch "$attributions/.complete"
}

mkdir -p "$cache_root"
# Two runs at once would build the same thing twice into the same place.
exec 9>"$cache_root/.lock"
flock 9
if [ -f "$prefix/.complete" ] && [ ! -f "$attributions/.complete" ]; then
    # Built before the attribution list was kept with it: only that is fetched.
    work="$(mktemp -d "$cache_root/attributions-XXXXXX")"
    fetch_source "$work"
    keep_attributions "$work"
    rm -rf "$work"
fi
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

start=$(date +%s)
work="$cache_root/work-$key"
rm -rf "$prefix"
# A build that was stopped part way (a closed terminal, a CI time limit) goes
# on where it stopped: the source and the build tree are kept until the end.
if [ -f "$work/build/build.ninja" ]; then
    echo "Resuming the build in $work" >&2
else
    rm -rf "$work"
    fetch_source "$work"

    echo "Configuring Qt for Windows" >&2
    cmake -S "$work/src" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" \
        "${features[@]}" >&2
fi

echo "Building Qt for Windows with $jobs jobs" >&2
cmake --build "$work/build" --parallel "$jobs" >&2
cmake --install "$work/build" >&2
keep_attributions "$work"

rm -rf "$work"
end=$(date +%s)
{
    echo "qt6-base $qt_version"
    echo "compiler $compiler_version"
    echo "built in $(( (end - start) / 60 )) min $(( (end - start) % 60 )) s"
} > "$prefix/.complete"
echo "Qt for Windows ready in $prefix ($(du -sh "$prefix" | cut -f1), $(( (end - start) / 60 )) min)" >&2
echo "$prefix"
