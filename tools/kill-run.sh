#!/usr/bin/env bash
# tools/kill-run.sh [KILLS] [PAIRS] [SEED]: builds the game and the crash harness with the release preset,
# then kills the game KILLS times at random moments of a scripted session (default 1000) and runs PAIRS
# rounds of two instances on one data folder quitting together (default 100), checking the store after
# each (tools/killrun/main.cpp says what). .ci/run runs 50 and 10. On a failure the work folder stays.
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-1000}
pairs=${2:-100}
seed=${3:-1}
cmake --preset release >/dev/null
cmake --build --preset release --target tonepath killrun >/dev/null
work=$(mktemp -d "${TMPDIR:-/tmp}/tonepath-killrun.XXXXXX")
build/release/tools/killrun/killrun build/release/app/tonepath "$work" --kills "$kills" --pairs "$pairs" --seed "$seed"
rm -rf "$work"
