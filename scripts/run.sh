#!/usr/bin/env bash
# The first thing to run: installs what is missing, builds the plug-in, the
# stand-in server, the scenario player and quillmoor-check in build/dev (what
# the README's next steps use, install included), and plays the example
# scenario, telling what the plug-in does.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset dev
cmake --build --preset dev --target play-scenario standin-server quillmoor-check -j"$(nproc)"
build/dev/standin/scenario/play-scenario examples/tour.scenario.json
