#!/usr/bin/env bash
# play-scenario.exe of the Windows build under Wine, with play-scenario's
# arguments, for trace-check's --player: RunUnderWine.sh runs it.
#   PlayScenarioUnderWine.sh [--trace] [--plugin PATH] SCENARIO.json...
exec "$(dirname "$0")/RunUnderWine.sh" standin/scenario/play-scenario.exe "$@"
