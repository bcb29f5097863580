#!/usr/bin/env bash
# Installs the build and test tools that are missing. Safe to run again.
set -euo pipefail

packages=(cmake g++ make qt6-base-dev libgl-dev xvfb xauth fonts-dejavu-core)
# Validators of the installed desktop entry and AppStream metadata.
packages+=(desktop-file-utils appstream)
# The window list of the install check's start from a menu (xwininfo).
packages+=(x11-utils)
# A compiler cache, so rebuilds of unchanged sources are quick.
packages+=(ccache)
# clang and libFuzzer for the fuzz targets (scripts/fuzz.sh)
packages+=(clang-14 libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
