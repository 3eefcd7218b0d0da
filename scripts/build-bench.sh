#!/usr/bin/env bash
# Builds the given targets of the benchmark optimised, with GCC in build/bench
# or with Clang in build/bench-clang, showing the build's output only when it
# fails, and prints the build folder. scripts/bench.sh and
# scripts/bench-instructions.sh build through it.
# Usage: scripts/build-bench.sh [--compiler gcc|clang] TARGET...
# Exit status: 0 built, 1 the build failed, 2 bad command line.
set -euo pipefail
cd "$(dirname "$0")/.."

compiler=gcc
if [ "${1:-}" = "--compiler" ]; then
    compiler=${2:-}
    shift 2 || true
fi
case "$compiler" in
    gcc) folder=build/bench; cxx=g++ ;;
    clang) folder=build/bench-clang; cxx=clang++ ;;
    *) echo "build-bench.sh: --compiler takes gcc or clang, not \"$compiler\"" >&2; exit 2 ;;
esac
if [ $# -eq 0 ]; then
    echo "build-bench.sh: give the targets to build" >&2
    exit 2
fi

launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { cmake -S . -B "$folder" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=Release -DQUILLMOOR_TESTS=OFF \
           -DQUILLMOOR_BENCHMARKS=ON -DQUILLMOOR_SANITIZE=OFF "${launcher[@]}" &&
       cmake --build "$folder" --target "$@" -j"$(nproc)"; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "build-bench.sh: the build of $* in $folder failed (its output is above)" >&2
    exit 1
fi
echo "$folder"
