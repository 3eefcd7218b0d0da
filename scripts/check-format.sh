#!/usr/bin/env bash
# Checks that every C++ file in the repository is laid out as .clang-format says.
# Usage: scripts/check-format.sh [--fix]
#   --fix   rewrites the files in place instead of checking them.
# Exit status: 0 when every file is laid out as it should be (or was fixed),
# 1 when one is not (clang-format names the file and line on standard error),
# 2 when clang-format is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null; then
    echo "check-format: clang-format is missing; run scripts/setup.sh clang-format" >&2
    exit 2
fi

mapfile -t files < <(git ls-files -- '*.cpp' '*.h' 2>/dev/null || find src standin tests bench fuzz framework -name '*.cpp' -o -name '*.h')
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${files[@]}"
    exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}"; then
    echo "check-format: the files above are not laid out as .clang-format says; run scripts/check-format.sh --fix" >&2
    exit 1
fi
echo "check-format: ${#files[@]} files laid out as .clang-format says"
