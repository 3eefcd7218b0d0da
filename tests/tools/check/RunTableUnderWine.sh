#!/usr/bin/env bash
# Runs the checker's table test against the Windows quillmoor-check.exe of a
# Windows build, each case under Wine, in the build's Wine prefix.
# Usage: RunTableUnderWine.sh <windows build dir> <table test program> [gtest options]
# Exit status: the table test's; 1 when the .exe or Wine is missing.
set -euo pipefail

build="$(realpath "${1:?usage: RunTableUnderWine.sh <windows build dir> <table test program>}")"
table="${2:?usage: RunTableUnderWine.sh <windows build dir> <table test program>}"
shift 2
program="$build/tools/check/quillmoor-check.exe"
if [ ! -f "$program" ]; then
    echo "No quillmoor-check.exe at $program." >&2
    echo "Build it first: cmake --preset windows && cmake --build --preset windows (scripts/test.sh does both)." >&2
    exit 1
fi

# Wine and the build's own prefix, shared with the other Windows tests; the
# prefix is made under a lock, so they may run side by side.
# shellcheck source=../../windows/WinePrefix.sh
source "$(dirname "$0")/../../windows/WinePrefix.sh"
# The checker's names arrive as UTF-8 arguments.
export LANG=C.UTF-8

status=0
QUILLMOOR_CHECK_RUNNER="$wine" QUILLMOOR_CHECK_PROGRAM="$program" "$table" "$@" || status=$?
# Let this prefix's wineserver go, so nothing outlives the test.
timeout 30 "$wineserver" -w || true
exit "$status"
