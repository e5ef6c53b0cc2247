#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under the sanitizers and runs each for a bounded time
# (FUZZ_SECONDS, default 20). New inputs go to a scratch corpus in the build folder, never into the repo.
# A crash stops the run with the fuzzer's report and leaves the input that caused it in build/fuzz/.
# The targets' own lines on stderr (the store says what it sets aside) are dropped (-close_fd_mask=2);
# libFuzzer's and the sanitizers' reports still reach the log.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-20}"
build=build/fuzz
CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTONEPATH_FUZZ=ON -DTONEPATH_SANITIZE=ON -DTONEPATH_BENCH=OFF -DTONEPATH_WERROR=OFF >/dev/null
cmake --build "$build" --target fuzz_targets
export ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1"
for source in tests/fuzz/*_fuzz.cpp; do
  target="$(basename "$source" _fuzz.cpp)"
  scratch="$build/corpus/$target"
  mkdir -p "$scratch"
  corpora=("$scratch")
  [ -d "tests/fuzz/corpus/$target" ] && corpora+=("tests/fuzz/corpus/$target")
  log="$build/fuzz_$target.log"
  echo "fuzz_$target: ${seconds}s"
  if ! "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 -close_fd_mask=2 \
      -print_final_stats=0 -artifact_prefix="$build/fuzz_$target-" "${corpora[@]}" >"$log" 2>&1; then
    tail -n 80 "$log"
    echo "fuzz_$target failed; the full report is in $log" >&2
    exit 1
  fi
  tail -n 1 "$log"
done
