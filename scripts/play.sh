#!/usr/bin/env bash
# Installs what is missing, builds the optimised game and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tonepath
exec build/release/app/tonepath "$@"
