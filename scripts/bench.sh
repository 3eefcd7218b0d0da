#!/usr/bin/env bash
# Builds the benchmark optimised, in build/bench, and prints its table: each
# hook against its floor and beside the literal reading, allocations per call,
# two calling threads against one, reloads, and short-lived threads. Every
# timed figure is the median, over rounds, of a ratio of variants run in the
# same round in shuffled order, so it holds on a busy machine. Each row states
# its target; the last line says how many targets were met.
# Usage: scripts/bench.sh [--rounds N] [--reload-rounds N] [--seed N] [--only GROUP]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DQUILLMOOR_TESTS=OFF -DQUILLMOOR_BENCHMARKS=ON \
           -DQUILLMOOR_SANITIZE=OFF "${launcher[@]}" &&
       cmake --build build/bench --target quillmoor_bench -j"$(nproc)"; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "bench.sh: the build failed" >&2
    exit 1
fi
build/bench/bench/quillmoor_bench "$@"
