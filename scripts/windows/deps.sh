#!/usr/bin/env bash
# Copyright (C) 2026 The VELK developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the Windows build, its tests and the package need. Safe to run
# again.
set -euo pipefail
. "$(dirname "$0")/../lib.sh"

# The compilers with the posix thread model, wine to run the tests, Qt's host
# tools (moc, rcc, uic) of the same version as the Windows Qt, and what
# unpacks Debian's source package, Python for Qt's attribution list; wine's own fonts (Tahoma and the others a
# Windows dialog asks for), which wine only recommends; Qt Linguist's host tools
# for the translations, and Qt's own translations for the zip.
packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
          wine wine64 fonts-wine qt6-base-dev-tools dpkg-dev xz-utils perl cmake ninja-build
          zip unzip xvfb xauth imagemagick python3
          qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n)
velk_install_packages "${packages[@]}"
