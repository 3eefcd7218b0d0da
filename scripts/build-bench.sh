#!/usr/bin/env bash
# Builds the given targets of the benchmark optimised, in build/bench, showing
# the build's output only when it fails. scripts/bench.sh and
# scripts/bench-instructions.sh build through it.
# Usage: scripts/build-bench.sh TARGET...
set -euo pipefail
cd "$(dirname "$0")/.."

launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DQUILLMOOR_TESTS=OFF -DQUILLMOOR_BENCHMARKS=ON \
           -DQUILLMOOR_SANITIZE=OFF "${launcher[@]}" &&
       cmake --build build/bench --target "$@" -j"$(nproc)"; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "build-bench.sh: the build of $* in build/bench failed (its output is above)" >&2
    exit 1
fi
