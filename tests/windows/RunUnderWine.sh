#!/usr/bin/env bash
# Runs the Windows test program of a Windows build under Wine and passes only
# when it ends with "N passed, 0 failed". Usage: RunUnderWine.sh <build dir>
set -euo pipefail

build="$(realpath "${1:?usage: RunUnderWine.sh <windows build dir>}")"
program="$build/tests/windows/quillmoor_windows_tests.exe"
if [ ! -f "$program" ]; then
    echo "No Windows test program at $program." >&2
    echo "Build it first: cmake --preset windows && cmake --build --preset windows (scripts/test.sh does both)." >&2
    exit 1
fi

source "$(dirname "$0")/WinePrefix.sh"

output="$(mktemp)"
trap 'rm -f "$output"' EXIT
status=0
(cd "$(dirname "$program")" && timeout 300 "$wine" "$(basename "$program")") 2>&1 | tee "$output" || status=$?
# Let this prefix's wineserver go, so nothing outlives the test.
timeout 30 "$wineserver" -w || true

summary="$(tail -n 1 "$output" | tr -d '\r')"
if [ "$status" -ne 0 ] || ! [[ "$summary" =~ ^[1-9][0-9]*\ passed,\ 0\ failed$ ]]; then
    echo "The Windows test program failed under Wine (exit status $status, last line: '$summary')." >&2
    exit 1
fi
