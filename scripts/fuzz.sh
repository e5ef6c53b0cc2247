#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under the sanitizers and runs them.
#   scripts/fuzz.sh                           every target for FUZZ_SECONDS (default 20), one after another
#   scripts/fuzz.sh long [TARGET=SECONDS[:WORKERS]]...
#                                             every target named (all of them when none is) at once, each for
#                                             its own time with its own number of workers (libFuzzer's fork
#                                             mode); the defaults below give each over 10 million executions
#                                             here. A finding does not end a long run: every one is kept.
# New inputs go to a scratch corpus in the build folder, never into the repo. A finding leaves the input that
# caused it in build/fuzz/ (fuzz_TARGET-crash-..., -timeout-..., -oom-...) and the report in the target's log.
# The targets' own lines on stderr (the store says what it sets aside) are dropped (-close_fd_mask=2);
# libFuzzer's and the sanitizers' reports still reach the log.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${FUZZ_BUILD:-build/fuzz}"
targets=(editor_import json level_text save_record store text_table)
# Seconds and workers per target in a long run, from the executions a second each makes on this machine
# (shared with other work): the slow ones get more workers, so the run ends within the hour.
declare -A long_runs=([editor_import]=3000:3 [json]=1000:1 [level_text]=2000:1 [save_record]=2400:2
                      [store]=2400:3 [text_table]=600:1)
CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTONEPATH_FUZZ=ON -DTONEPATH_SANITIZE=ON -DTONEPATH_BENCH=OFF -DTONEPATH_WERROR=OFF >/dev/null
cmake --build "$build" --target fuzz_targets
export ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1"

corpora() {
  local scratch="$build/corpus/$1"
  mkdir -p "$scratch"
  echo "$scratch"
  [ -d "tests/fuzz/corpus/$1" ] && echo "tests/fuzz/corpus/$1"
  return 0
}

fuzz() {  # target, then libFuzzer's options
  local target="$1"
  shift
  local dirs
  mapfile -t dirs < <(corpora "$target")
  "$build/tests/fuzz/fuzz_$target" -max_len=8192 -timeout=10 -rss_limit_mb=2048 -close_fd_mask=2 \
    -artifact_prefix="$build/fuzz_$target-" "$@" "${dirs[@]}" >"$build/fuzz_$target.log" 2>&1
}

if [ "${1:-}" != long ]; then
  seconds="${FUZZ_SECONDS:-20}"
  for target in "${targets[@]}"; do
    echo "fuzz_$target: ${seconds}s"
    if ! fuzz "$target" -max_total_time="$seconds" -print_final_stats=0; then
      tail -n 80 "$build/fuzz_$target.log"
      echo "fuzz_$target failed; the full report is in $build/fuzz_$target.log" >&2
      exit 1
    fi
    tail -n 1 "$build/fuzz_$target.log"
  done
  exit 0
fi

shift
declare -A runs=()
if [ $# -eq 0 ]; then
  for target in "${targets[@]}"; do runs[$target]="${long_runs[$target]}"; done
fi
for arg in "$@"; do
  target="${arg%%=*}"
  [ -n "${long_runs[$target]:-}" ] || { echo "no fuzz target '$target' (${targets[*]})" >&2; exit 2; }
  run="${arg#*=}"
  [ "$run" = "$arg" ] && run="${long_runs[$target]}"
  [[ "$run" == *:* ]] || run="$run:1"
  runs[$target]="$run"
done
pids=()
trap 'kill "${pids[@]}" 2>/dev/null' INT TERM
for target in "${!runs[@]}"; do
  seconds="${runs[$target]%%:*}"
  workers="${runs[$target]#*:}"
  echo "fuzz_$target: ${seconds}s, $workers worker(s)"
  fuzz "$target" -max_total_time="$seconds" -fork="$workers" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 &
  pids+=($!)
done
wait "${pids[@]}" || true
# Fork mode's last status line: "#EXECUTIONS: cov: C ft: F corp: N exec/s E oom/timeout/crash: O/T/X time: Ss ..."
status=0
printf '%-14s %12s %8s %8s %8s  %s\n' target executions cov ft corpus 'findings (oom/timeout/crash)'
for target in "${!runs[@]}"; do
  line="$(grep -E '^#[0-9]+: cov:' "$build/fuzz_$target.log" | tail -n 1 || true)"
  read -r executions cov ft corpus findings < <(sed -E \
    's/^#([0-9]+): cov: ([0-9]+) ft: ([0-9]+) corp: ([0-9]+).*oom\/timeout\/crash: ([0-9\/]+).*/\1 \2 \3 \4 \5/' <<<"$line")
  printf '%-14s %12s %8s %8s %8s  %s\n' "$target" "${executions:-?}" "${cov:-?}" "${ft:-?}" "${corpus:-?}" "${findings:-?}"
  [ "${findings:-x}" = 0/0/0 ] || status=1
done
ls "$build"/fuzz_*-{crash,timeout,oom,leak}-* 2>/dev/null || true
exit "$status"
