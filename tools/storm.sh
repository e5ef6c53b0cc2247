#!/usr/bin/env bash
# tools/storm.sh [EVENTS_PER_LEVEL] [PRESET]: stroke storms on every shipped level through the real input
# layer (tests/scenes/StrokeStorm_test.cpp), the six packs at once, built with PRESET (default asan, the
# address and undefined-behaviour sanitizers). 18 000 random events a level (the default) make ten
# million in all, besides the solutions drawn; the test suite runs 40 a level.
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:-18000}
preset=${2:-asan}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy TONEPATH_STORM_EVENTS=$events
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target scenes_tests >/dev/null
tests=build/$preset/tests/scenes/scenes_tests
logs=$(mktemp -d "${TMPDIR:-/tmp}/tonepath-storm.XXXXXX")
pids=()
# The tests open SDL, whose own handlers take SIGINT and SIGTERM as a quit request that no test reads.
trap 'kill -KILL "${pids[@]}" 2>/dev/null; exit 130' INT TERM
for pack in beginner easy normal advanced expert master; do
  "$tests" --gtest_filter="EveryShippedLevel/StrokeStormTest.*/$pack" >"$logs/$pack.txt" 2>&1 &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
for pack in beginner easy normal advanced expert master; do
  grep -E "^$pack: |Failure|Which is|ERROR|runtime error" "$logs/$pack.txt" || echo "$pack: no result, see $logs/$pack.txt"
done
if ((failed)); then
  echo "storm failed; the logs are in $logs"
  exit 1
fi
rm -rf "$logs"
