#!/usr/bin/env bash
# Copyright (C) 2026 The VELK developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the C and C++ sources against .clang-format with clang-format 14
# (other versions format some constructs differently) and lists each file
# that differs; the status is 1 when one does. With --fix it formats them in
# place instead.
#
#   scripts/check_format.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."

fix=false
case "${1:-}" in
"") ;;
--fix) fix=true ;;
*)
    echo "usage: $0 [--fix]" >&2
    exit 2
    ;;
esac

format=clang-format-14
command -v "$format" >/dev/null || {
    echo "$format is missing: bash scripts/deps.sh installs it" >&2
    exit 2
}

# The source folders as they are now, whatever is committed.
mapfile -d '' files < <(find core services cli ui app res tests tools bench fuzz \
    -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print0 | sort -z)

# One clang-format for all of them: it names each file it would change in a
# warning of its own ("FILE:LINE:COLUMN: warning: code should be clang-formatted").
mapfile -t differ < <("$format" --dry-run "${files[@]}" 2>&1 |
    sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
[ ${#differ[@]} -gt 0 ] || exit 0
if $fix; then
    "$format" -i "${differ[@]}"
    printf 'formatted %s\n' "${differ[@]}"
    exit 0
fi
printf '%s\n' "${differ[@]}"
echo "These files differ from .clang-format: bash scripts/check_format.sh --fix formats them." >&2
exit 1
