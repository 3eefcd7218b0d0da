#!/usr/bin/env bash
# Runs the Windows build's programs under Wine, in the build's own Wine prefix,
# and exits with the program's status: the one way the tests and a maintainer
# run them.
#   RunUnderWine.sh PROGRAM.exe [ARGUMENT...]
#       a program of the Windows build, by its path in the build (such as
#       tests/windows/quillmoor_windows_tests.exe), run in the current folder;
#       an argument that is an absolute Linux path is given as the same path on
#       Wine's drive Z:
#   RunUnderWine.sh --around COMMAND [ARGUMENT...]
#       a Linux command that starts Windows programs itself, with Wine's path in
#       QUILLMOOR_WINE and the prefix ready
# The Windows build is $QUILLMOOR_WINDOWS_BUILD_DIR, by default build/windows of
# this repository; cmake --preset windows && cmake --build --preset windows
# makes it (scripts/test.sh does both). Exit status: the program's or the
# command's; 1 when the build, the program or Wine is missing; 2 for a bad
# command line.
set -euo pipefail

usage() {
    sed -n '2,17p' "$0" | sed 's/^# \{0,1\}//'
}
around=false
case "${1:-}" in
    --help | -h) usage; exit 0 ;;
    --around) around=true; shift ;;
    "" | -*) echo "RunUnderWine.sh: give a program of the Windows build or --around COMMAND (see --help)" >&2; exit 2 ;;
esac
if [ $# -eq 0 ]; then
    echo "RunUnderWine.sh: --around needs a command (see --help)" >&2
    exit 2
fi

build="$(realpath -m "${QUILLMOOR_WINDOWS_BUILD_DIR:-$(dirname "$0")/../../build/windows}")"
if [ ! -d "$build" ]; then
    echo "RunUnderWine.sh: no Windows build at $build." >&2
    echo "Build it first: cmake --preset windows && cmake --build --preset windows (scripts/test.sh does both)." >&2
    exit 1
fi
if ! $around; then
    program="$build/$1"
    shift
    if [ ! -f "$program" ]; then
        echo "RunUnderWine.sh: no program at $program." >&2
        echo "Build it first: cmake --preset windows && cmake --build --preset windows (scripts/test.sh does both)." >&2
        exit 1
    fi
fi

# Debian's wine64 package alone puts its loader in /usr/lib/wine.
wine="$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)"
wineserver="$(command -v wineserver || echo /usr/lib/wine/wineserver)"
if [ ! -x "$wine" ]; then
    echo "RunUnderWine.sh: Wine is not installed: scripts/setup.sh wine64 (scripts/test.sh does it)." >&2
    exit 1
fi

# A prefix of the build's own; no debug output, no Mono or Gecko installer
# dialogs, no display to open windows on.
export WINEPREFIX="$build/wine-prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

# The first start creates the prefix, bounded so it can never hang the run, and
# under a lock: ctest may start two programs under Wine at once, and the second
# must not use a prefix that is half made. The registry reaches the disk when
# the wineserver ends, so the lock is held until then.
(
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        timeout 300 "$wine" wineboot.exe --init
        timeout 60 "$wineserver" -w || true
    fi
) 9>"$build/wine-prefix.lock"

status=0
if $around; then
    QUILLMOOR_WINE="$wine" "$@" || status=$?
else
    arguments=()
    for argument in "$@"; do
        case "$argument" in
            /*) arguments+=("Z:$argument") ;;
            *) arguments+=("$argument") ;;
        esac
    done
    timeout 300 "$wine" "$program" "${arguments[@]}" || status=$?
fi
# Let this prefix's wineserver go, so nothing outlives the run.
timeout 30 "$wineserver" -w || true
exit "$status"
