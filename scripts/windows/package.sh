#!/usr/bin/env bash
# Copyright (C) 2026 The VELK developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes velk-VERSION-win64.zip from a Windows build (test.sh or configure.sh):
# velk.exe, its window module velk-window.dll (loaded only to open the
# window), the waiter velk-waiter.exe (which starts the emulator) and the
# DLLs they need, Qt's and the compiler's, with the Windows
# platform plugin and the native style, all stripped, and beside them a
# README.txt, the launcher's licence and the licences and notices of what
# the DLLs hold (checked by test_package.sh). A Windows user unpacks the
# folder anywhere and starts velk.exe from it. Prints the zip's path.
#
#   scripts/windows/package.sh BUILD_DIR QT_PREFIX
set -euo pipefail
. "$(dirname "$0")/../lib.sh"
build="$(realpath "$1")"
qt="$(realpath "$2")"
tools=x86_64-w64-mingw32

version="$(velk_version "$build")"
cmake --build "$build" --target velk velk_waiter --parallel 2 >&2
name="velk-$version-win64"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
dest="$stage/$name"
mkdir -p "$dest/platforms" "$dest/styles"

cp "$build/app/velk.exe" "$build/app/velk-window.dll" "$build/app/velk-waiter.exe" "$dest/"
cp "$qt/plugins/platforms/qwindows.dll" "$dest/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$dest/styles/"
# Qt's own words (the choosers' and boxes' buttons, the command line
# parser's messages) in each language the launcher ships: the same files as
# Linux's Qt translations, which the launcher looks for in translations\.
mkdir -p "$dest/translations"
for ts in "$(dirname "$0")"/../../translations/velk_*.ts; do
    lang="$(basename "$ts" .ts)"
    lang="${lang#velk_}"
    cp "/usr/share/qt6/translations/qtbase_$lang.qm" "$dest/translations/"
done

# Every DLL these need that is not part of Windows itself, found in Qt's
# folder or the compiler's, and what those need in turn.
mapfile -t search < <(velk_mingw_dll_dirs "$qt")
find_dll() {
    local dir
    for dir in "${search[@]}"; do
        [ -f "$dir/$1" ] && { echo "$dir/$1"; return 0; }
    done
    return 1
}
pending=("$dest/velk.exe" "$dest/velk-window.dll" "$dest/velk-waiter.exe" "$dest/platforms/qwindows.dll"
    "$dest/styles/qwindowsvistastyle.dll")
while [ ${#pending[@]} -gt 0 ]; do
    file="${pending[0]}"
    pending=("${pending[@]:1}")
    while read -r dll; do
        [ -f "$dest/$dll" ] && continue
        if found="$(find_dll "$dll")"; then
            cp "$found" "$dest/"
            pending+=("$dest/$dll")
        fi
    done < <($tools-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
done

find "$dest" -name '*.exe' -o -name '*.dll' | xargs $tools-strip --strip-unneeded

# The licences. Qt is Debian's qt6-base source, of the version qt.sh built
# (that of the host's Qt tools); Debian's copyright file of that package
# gives each bundled library's copyright and licence.
qt_version="$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)"
qt_copyright=/usr/share/doc/libqt6core6/copyright
[ "$(dpkg-query -W -f='${Version}' libqt6core6)" = "$qt_version" ] ||
    { echo "libqt6core6 is not qt6-base $qt_version: its notices would not match" >&2; exit 1; }
root="$(dirname "$0")/../.."
sed -e "s/@VERSION@/$version/" -e "s/@NAME@/$name/" -e "s/@QT_VERSION@/${qt_version%%+*}/" \
    "$root/res/windows/README.txt" |
    sed 's/$/\r/' > "$dest/README.txt"
sed 's/$/\r/' "$root/LICENSE" > "$dest/LICENSE.txt"
mkdir -p "$dest/licenses"
{
    echo "Qt ${qt_version%%+*}: Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, platforms\qwindows.dll"
    echo "and styles\qwindowsvistastyle.dll are built from Debian's qt6-base source"
    echo "package, version $qt_version, unchanged but for the stand-in for"
    echo "src/3rdparty/wintab (Wine's wintab.h and pktdef.h, and the launcher's"
    echo "scripts/windows/wintab.h) and the configure options of the launcher's"
    echo "scripts/windows/qt.sh. The source:"
    echo
    echo "    https://snapshot.debian.org/package/qt6-base/$qt_version/"
    echo "    https://sources.debian.org/src/qt6-base/$qt_version/"
    echo "    apt-get source qt6-base=$qt_version      (on Debian)"
    echo
    echo "Qt is used under the GNU Lesser General Public License, version 3, whose"
    echo "text follows; it adds to the GNU General Public License, version 3, in"
    echo "LICENSE.txt. You may replace these DLLs with your own build of Qt."
    echo
    cat /usr/share/common-licenses/LGPL-3
} | sed 's/$/\r/' > "$dest/licenses/Qt-LGPL-3.0.txt"

# notice NAME DIR...: the stanzas of Debian's copyright file whose Files
# name a path under one of the DIRs, then the texts of their licences.
notice() {
    local name="$1"
    shift
    awk -v dirs="$*" '
    BEGIN { n = split(dirs, want, " ") }
    function flush(   i, hit, lines, l, lic, names, m, k, first) {
        if (para == "") return
        if (para ~ /^Files:/) {
            for (i = 1; i <= n; i++) if (index(para, want[i]) > 0) hit = 1
            if (hit) {
                stanzas = stanzas para "\n"
                split(para, lines, "\n")
                for (l in lines) if (lines[l] ~ /^License: /) {
                    lic = substr(lines[l], 10)
                    gsub(/ (or|and) /, "\n", lic)
                    m = split(lic, names, "\n")
                    for (k = 1; k <= m; k++) needed[names[k]] = 1
                }
            }
        } else if (para ~ /^License: /) {
            split(para, first, "\n")
            texts[substr(first[1], 10)] = para
        }
        para = ""
    }
    /^$/ { flush(); next }
    { para = para $0 "\n" }
    END {
        flush()
        if (stanzas == "") exit 1
        printf "%s", stanzas
        for (name in needed) if (name in texts) printf "\n%s", texts[name]
    }' "$qt_copyright" | sed 's/$/\r/' > "$dest/licenses/$name.txt"
}
# What Qt's DLLs hold of other projects: QtCore zlib, PCRE2, double-conversion,
# TinyCBOR, the hash functions and easing curves; QtGui libpng, FreeType,
# HarfBuzz, md4c and the sRGB colour profile.
notice zlib src/3rdparty/zlib/src/
notice PCRE2 src/3rdparty/pcre2/
notice libpng src/3rdparty/libpng/
notice FreeType src/3rdparty/freetype/
notice HarfBuzz src/3rdparty/harfbuzz-ng/
notice md4c src/3rdparty/md4c/
notice double-conversion src/3rdparty/double-conversion/
notice TinyCBOR src/3rdparty/tinycbor/
notice hashes src/3rdparty/sha3/ src/3rdparty/rfc6234/ src/3rdparty/md4/ src/3rdparty/md5/
notice easing src/3rdparty/easing/
notice sRGB-profile src/3rdparty/icc/
# What Qt's own attribution list names in the code of the DLLs here (among
# them qimagescale.cpp's and qregion.cpp's notices), as decided entry by entry
# in qt_attributions.txt; test_package.sh checks the zip against that list.
attributions="$qt/share/qt-attributions"
[ -f "$attributions/.complete" ] || { echo "no attribution list in $qt: run qt.sh" >&2; exit 1; }
python3 "$(dirname "$0")/qt_attributions.py" notices "$attributions" \
    "$(dirname "$0")/qt_attributions.txt" "$stage/attributions.txt"
sed 's/$/\r/' "$stage/attributions.txt" > "$dest/licenses/Qt-attributions.txt"
# Wine's wintab.h and pktdef.h, compiled into qwindows.dll in place of the
# wintab headers Debian's source leaves out, are under the LGPL 2.1 or later.
{
    echo "platforms\qwindows.dll is built with Wine's wintab.h and pktdef.h, of the"
    echo "Debian package $(cat "$attributions/src/3rdparty/wintab/wine-headers-package"), used under the GNU Lesser"
    echo "General Public License, version 2.1 or (at your option) any later"
    echo "version, whose text follows. Their copyright:"
    echo
    grep -h 'Copyright' "$attributions/src/3rdparty/wintab/wine_wintab.h" \
        "$attributions/src/3rdparty/wintab/pktdef.h" | sed 's/^ *\* */    /' | sort -u
    echo
    cat /usr/share/common-licenses/LGPL-2.1
} | sed 's/$/\r/' > "$dest/licenses/Wine-LGPL-2.1.txt"
# Every part of qt6-base, for whatever the list above leaves out.
sed 's/$/\r/' "$qt_copyright" > "$dest/licenses/Qt-all-parts.txt"
# The compiler's runtime: GCC's libgcc and libstdc++ (GPL-3 with the GCC
# Runtime Library Exception), mingw-w64's start-up code and winpthreads.
sed 's/$/\r/' /usr/share/doc/gcc-mingw-w64-base/copyright > "$dest/licenses/GCC-runtime.txt"
sed 's/$/\r/' /usr/share/doc/mingw-w64-common/copyright > "$dest/licenses/mingw-w64-runtime.txt"

zip="$build/$name.zip"
rm -f "$zip"
(cd "$stage" && zip -q -r -X "$zip" "$name")
echo "$zip"
