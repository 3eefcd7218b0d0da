#!/usr/bin/env bash
# Counts the instructions each hook adds to a call with Callgrind, in a GCC and
# a Clang build (scripts/bench-instructions.sh), then builds the benchmark
# optimised, in build/bench, and prints its table: the instruction counts
# against their budget, each hook against its floor and beside the literal
# reading, Debug on against off, allocations per call, two calling threads
# against one, reloads, and short-lived threads. Every timed figure is the
# median, over rounds, of a ratio of variants run in the same round in
# shuffled order. Each row states its target, or none where it informs; the
# last line says how many targets were met.
# Usage: scripts/bench.sh [--rounds N] [--reload-rounds N] [--seed N] [--only GROUP]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh valgrind clang
counts=$(mktemp)
trap 'rm -f "$counts"' EXIT
scripts/bench-instructions.sh --compiler gcc >"$counts"
scripts/bench-instructions.sh --compiler clang >>"$counts"
folder=$(scripts/build-bench.sh quillmoor_bench)
"$folder/bench/quillmoor_bench" --instructions "$counts" "$@"
