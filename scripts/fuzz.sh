#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under the sanitizers and runs each for a bounded time
# (FUZZ_SECONDS, default 20). New inputs go to a scratch corpus in the build folder, never into the repo.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-20}"
build=build/fuzz
CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTONEPATH_FUZZ=ON -DTONEPATH_SANITIZE=ON -DTONEPATH_BENCH=OFF -DTONEPATH_WERROR=OFF >/dev/null
cmake --build "$build" --target fuzz_targets
export ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1"
for target in json level_text save_record text_table; do
  scratch="$build/corpus/$target"
  mkdir -p "$scratch"
  echo "fuzz_$target: ${seconds}s"
  "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=0 -artifact_prefix="$build/" "$scratch" "tests/fuzz/corpus/$target" 2>&1 | tail -n 3
done
