#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. PRESET=asan runs the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
preset="${PRESET:-default}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset"
