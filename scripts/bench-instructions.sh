#!/usr/bin/env bash
# Counts with Callgrind the instructions of one call of each hook and of its
# floor (quillmoor_call_probe: at 16 and 65,536 other entries, the object
# listed and not, Debug off), built by one compiler, and writes one line per
# count: the compiler and its version, the case, and the instructions per
# call, between tabs. A count is the same from run to run, where a time is
# not. scripts/bench.sh hands the counts of a GCC and a Clang build to the
# benchmark, which holds each hook to its budget.
# Usage: scripts/bench-instructions.sh [--compiler gcc|clang] [--calls N]
# Exit status: 0 the counts were written, 1 the build or a count failed,
# 2 bad command line.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
    sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'
}
compiler=gcc
calls=2000
while [ $# -gt 0 ]; do
    case "$1" in
        --help | -h) usage; exit 0 ;;
        --version)
            # The project's version, as CMake reads it, without a build.
            version=$(sed -n 's/^project(Quillmoor .*VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
            echo "bench-instructions.sh (Quillmoor) $version"
            exit 0 ;;
        --compiler)
            if [ $# -lt 2 ] || { [ "$2" != gcc ] && [ "$2" != clang ]; }; then
                echo "bench-instructions.sh: --compiler takes gcc or clang (see --help)" >&2
                exit 2
            fi
            compiler=$2
            shift 2 ;;
        --calls)
            if [ $# -lt 2 ] || ! [[ "$2" =~ ^[1-9][0-9]*$ ]]; then
                echo "bench-instructions.sh: --calls needs a whole number from 1 up (see --help)" >&2
                exit 2
            fi
            calls=$2
            shift 2 ;;
        *)
            echo "bench-instructions.sh: unknown argument $1 (see --help)" >&2
            exit 2 ;;
    esac
done

scripts/setup.sh valgrind clang >&2
folder=$(scripts/build-bench.sh --compiler "$compiler" quillmoor_call_probe)
case "$compiler" in
    gcc) label="GCC $(g++ -dumpfullversion)" ;;
    clang) label="Clang $(clang++ -dumpversion)" ;;
esac
dumps=$(mktemp)
trap 'rm -f "$dumps" "$dumps.log"' EXIT

# The probe switches Callgrind on around each case's calls and dumps the
# case's count under its name; nothing else is counted.
if ! valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no --combine-dumps=yes \
        --callgrind-out-file="$dumps" "$folder/bench/quillmoor_call_probe" "$calls" >/dev/null 2>"$dumps.log"; then
    cat "$dumps.log" >&2
    echo "bench-instructions.sh: counting the calls built by $label failed (Callgrind's output is above)" >&2
    exit 1
fi
lines=$(awk -v label="$label" -v calls="$calls" '
    /^desc: Trigger: Client Request: / { name = substr($0, length("desc: Trigger: Client Request: ") + 1) }
    /^totals: / && name != "" { printf "%s\t%s\t%.1f\n", label, name, $2 / calls; name = "" }
' "$dumps")
if [ -z "$lines" ]; then
    echo "bench-instructions.sh: $folder/bench/quillmoor_call_probe dumped no counts: it was built without" \
        "valgrind/callgrind.h; remove $folder and run again" >&2
    exit 1
fi
echo "$lines"
