#!/usr/bin/env bash
# Makes velk-VERSION-win64.zip from a Windows build (test.sh or configure.sh):
# velk.exe and the DLLs it needs, Qt's and the compiler's, with the Windows
# platform plugin and the native style, all stripped. A Windows user unpacks
# the folder anywhere and starts velk.exe from it. Prints the zip's path.
#
#   scripts/windows/package.sh BUILD_DIR QT_PREFIX
set -euo pipefail
. "$(dirname "$0")/../lib.sh"
build="$(realpath "$1")"
qt="$(realpath "$2")"
tools=x86_64-w64-mingw32

version="$(velk_version "$build")"
cmake --build "$build" --target velk --parallel 2 >&2
name="velk-$version-win64"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
dest="$stage/$name"
mkdir -p "$dest/platforms" "$dest/styles"

cp "$build/app/velk.exe" "$dest/"
cp "$qt/plugins/platforms/qwindows.dll" "$dest/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$dest/styles/"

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
pending=("$dest/velk.exe" "$dest/platforms/qwindows.dll" "$dest/styles/qwindowsvistastyle.dll")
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

zip="$build/$name.zip"
rm -f "$zip"
(cd "$stage" && zip -q -r -X "$zip" "$name")
echo "$zip"
