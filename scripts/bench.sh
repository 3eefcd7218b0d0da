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
scripts/build-bench.sh quillmoor_bench
build/bench/bench/quillmoor_bench "$@"
