#!/usr/bin/env bash
# Runs the checker's table test against the Windows quillmoor-check.exe of a
# Windows build, each case under Wine, in a Wine prefix of its own.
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

# Debian's wine64 package alone puts its loader in /usr/lib/wine.
wine="$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)"
wineserver="$(command -v wineserver || echo /usr/lib/wine/wineserver)"
if [ ! -x "$wine" ]; then
    echo "Wine is not installed: scripts/setup.sh wine64 (scripts/test.sh does it)." >&2
    exit 1
fi

# Not the Windows test program's prefix: the two tests may run side by side.
# No debug output, no installer dialogs, no display; UTF-8 arguments.
export WINEPREFIX="$build/wine-prefix-check"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY

if [ ! -f "$WINEPREFIX/system.reg" ]; then
    timeout 300 "$wine" wineboot.exe --init
fi

status=0
QUILLMOOR_CHECK_RUNNER="$wine" QUILLMOOR_CHECK_PROGRAM="$program" "$table" "$@" || status=$?
# Let this prefix's wineserver go, so nothing outlives the test.
timeout 30 "$wineserver" -w || true
exit "$status"
