#!/usr/bin/env bash
# Copyright (C) 2026 The VELK developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build and test tools that are missing. Safe to run again.
set -euo pipefail
. "$(dirname "$0")/lib.sh"

packages=(cmake g++ make qt6-base-dev libgl-dev xvfb xauth fonts-dejavu-core)
# Validators of the installed desktop entry and AppStream metadata.
packages+=(desktop-file-utils appstream)
# The window list of the install check's start from a menu (xwininfo).
packages+=(x11-utils)
# A compiler cache, so rebuilds of unchanged sources are quick.
packages+=(ccache)
# clang and libFuzzer for the fuzz targets (scripts/fuzz.sh)
packages+=(clang-14 libclang-rt-14-dev)
# The format check (scripts/check_format.sh).
packages+=(clang-format-14)
# A session bus of their own for the checks that start the launcher on a display.
packages+=(dbus-daemon)
# Qt Linguist's lupdate and lrelease for the translations, and Qt's own translated words.
packages+=(qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n)
velk_install_packages "${packages[@]}"
