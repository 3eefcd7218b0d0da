#!/usr/bin/env bash
# Runs play-scenario.exe of a Windows build under Wine with the arguments of
# play-scenario, paths written as on Linux: the player trace-check runs to hold
# the Windows build's traces against the expected ones.
#   PlayScenarioUnderWine.sh [--trace] [--plugin PATH] SCENARIO.json...
# The Windows build is $QUILLMOOR_WINDOWS_BUILD_DIR, by default build/windows of
# this repository. Exit status: play-scenario's, or 1 when the build or Wine is
# missing.
set -euo pipefail

build="$(realpath -m "${QUILLMOOR_WINDOWS_BUILD_DIR:-$(dirname "$0")/../../build/windows}")"
program="$build/standin/scenario/play-scenario.exe"
if [ ! -f "$program" ]; then
    echo "PlayScenarioUnderWine.sh: no play-scenario.exe at $program." >&2
    echo "Build it first: cmake --preset windows && cmake --build --preset windows (scripts/test.sh does both)." >&2
    exit 1
fi

source "$(dirname "$0")/WinePrefix.sh"

# Wine's drive Z: is the Linux root, so an absolute Linux path is Z: before it.
arguments=()
for argument in "$@"; do
    case "$argument" in
    /*) arguments+=("Z:$argument") ;;
    *) arguments+=("$argument") ;;
    esac
done
exec timeout 300 "$wine" "$program" "${arguments[@]}"
