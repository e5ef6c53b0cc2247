#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. PRESET=asan runs the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
preset="${PRESET:-default}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
cmake --preset "$preset"
cmake --build --preset "$preset"
# Parameterised cases name themselves: an index for a name (".../0") says nothing and moves when a case is added.
if ctest --preset "$preset" -N | grep -E '^ +Test +#[0-9]+: .*/[0-9]+$'; then
  echo "test: give these parameterised cases names (the name generator of INSTANTIATE_TEST_SUITE_P)" >&2
  exit 1
fi
ctest --preset "$preset"
