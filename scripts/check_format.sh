#!/usr/bin/env bash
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

status=0
for file in "${files[@]}"; do
    if ! "$format" --dry-run -Werror "$file" >/dev/null 2>&1; then
        if $fix; then
            "$format" -i "$file"
            echo "formatted $file"
        else
            echo "$file"
            status=1
        fi
    fi
done
if [ $status -ne 0 ]; then
    echo "These files differ from .clang-format: bash scripts/check_format.sh --fix formats them." >&2
fi
exit $status
