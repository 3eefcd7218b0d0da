#!/usr/bin/env bash
# Counts the instructions of one call of each hook and of its floor with
# Callgrind, listed and not among 16 other entries, Debug off, and prints them,
# the hook's own (the difference) and their ratio. A count is the same from run
# to run, where a time is not: it compares two builds in one run each. On a
# machine whose other tenants leave a core little room, the time of a hook
# against its floor in scripts/bench.sh comes close to this ratio; on a quiet
# one it is lower, as the processor overlaps much of the hook's own work with
# the host's.
# Usage: scripts/bench-instructions.sh [--calls N]
# Exit status: 0 the table was printed, 1 the build or a count failed,
# 2 bad command line.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
    sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'
}
calls=20000
while [ $# -gt 0 ]; do
    case "$1" in
        --help | -h) usage; exit 0 ;;
        --version)
            # The project's version, as CMake reads it, without a build.
            version=$(sed -n 's/^project(Quillmoor .*VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
            echo "bench-instructions.sh (Quillmoor) $version"
            exit 0 ;;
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

scripts/setup.sh valgrind
scripts/build-bench.sh quillmoor_call_probe
probe=build/bench/bench/quillmoor_call_probe
counts=$(mktemp)
trap 'rm -f "$counts"' EXIT

# Instructions of one call: Callgrind counts only inside ProbedCalls, which
# makes the calls after the warm-up.
per_call() {
    if ! valgrind --tool=callgrind --toggle-collect='*ProbedCalls*' --callgrind-out-file="$counts" \
            "$probe" "$1" "$2" "$3" "$calls" >/dev/null 2>"$counts.log"; then
        cat "$counts.log" >&2
        rm -f "$counts.log"
        echo "bench-instructions.sh: counting $3 of $1, $2, failed (Callgrind's output is above)" >&2
        exit 1
    fi
    rm -f "$counts.log"
    awk -v calls="$calls" '/^totals:/ { printf "%.0f", $2 / calls }' "$counts"
}

echo "Instructions per call (Callgrind), Debug off, N = 16 other entries in each list"
printf '%-36s %8s %8s %8s %8s\n' row hook floor own ratio
for hook in RemoveClipAmmo Used ConsumeAmmoItem AddItemDurability; do
    for listed in unlisted listed; do
        hook_count=$(per_call "$hook" "$listed" hook)
        floor_count=$(per_call "$hook" "$listed" floor)
        printf '%-36s %8d %8d %8d %7.3fx\n' "$hook, $listed" "$hook_count" "$floor_count" \
            "$((hook_count - floor_count))" \
            "$(awk -v h="$hook_count" -v f="$floor_count" 'BEGIN { print h / f }')"
    done
done
