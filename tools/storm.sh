#!/usr/bin/env bash
# tools/storm.sh [EVENTS_PER_LEVEL] [PRESET]: stroke storms through the real input layer on every shipped
# level (tests/scenes/StrokeStorm_test.cpp, the six packs) and on the editor's drawing grid and test board
# (tests/editor/EditorStrokeStorm_test.cpp), all seven at once, built with PRESET (default asan, the
# address and undefined-behaviour sanitizers). 18 000 random events a level (the default) make ten
# million on the shipped levels, besides the solutions drawn; the test suite runs 40 a level.
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:-18000}
preset=${2:-asan}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy TONEPATH_STORM_EVENTS=$events
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target scenes_tests editor_tests >/dev/null
logs=$(mktemp -d "${TMPDIR:-/tmp}/tonepath-storm.XXXXXX")
pids=()
# The tests open SDL, whose own handlers take SIGINT and SIGTERM as a quit request that no test reads.
trap 'kill -KILL "${pids[@]}" 2>/dev/null; exit 130' INT TERM
runs=(beginner easy normal advanced expert master editor)
for run in "${runs[@]}"; do
  if [[ $run == editor ]]; then
    build/$preset/tests/editor/editor_tests --gtest_filter='EditorStrokeStormTest.*' >"$logs/$run.txt" 2>&1 &
  else
    build/$preset/tests/scenes/scenes_tests --gtest_filter="EveryShippedLevel/StrokeStormTest.*/$run" >"$logs/$run.txt" 2>&1 &
  fi
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
for run in "${runs[@]}"; do
  grep -E "^$run: |Failure|Which is|ERROR|runtime error" "$logs/$run.txt" || echo "$run: no result, see $logs/$run.txt"
done
if ((failed)); then
  echo "storm failed; the logs are in $logs"
  exit 1
fi
rm -rf "$logs"
